#include "properties/CTablePage.h"

IMPLEMENT_DYNAMIC(CTablePage, CPropertyPage)

CTablePage::CTablePage() : CPropertyPage(IDD) {}
