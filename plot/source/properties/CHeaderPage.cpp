#include "properties/CHeaderPage.h"

IMPLEMENT_DYNAMIC(CHeaderPage, CPropertyPage)

CHeaderPage::CHeaderPage() : CPropertyPage(IDD) {}
