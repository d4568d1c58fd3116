#include "properties/CAxisPage.h"

IMPLEMENT_DYNAMIC(CAxisPage, CPropertyPage)

CAxisPage::CAxisPage() : CPropertyPage(IDD) {}
