#include "properties/CGridPage.h"

IMPLEMENT_DYNAMIC(CGridPage, CPropertyPage)

CGridPage::CGridPage() : CPropertyPage(IDD) {}
