#include "properties/CNotePage.h"

IMPLEMENT_DYNAMIC(CNotePage, CPropertyPage)

CNotePage::CNotePage() : CPropertyPage(IDD) {}
