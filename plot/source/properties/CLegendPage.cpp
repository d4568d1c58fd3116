#include "properties/CLegendPage.h"

IMPLEMENT_DYNAMIC(CLegendPage, CPropertyPage)

CLegendPage::CLegendPage() : CPropertyPage(IDD) {}
