#include "properties/CGeneralPage.h"

IMPLEMENT_DYNAMIC(CGeneralPage, CPropertyPage)

CGeneralPage::CGeneralPage() : CPropertyPage(IDD) {}
