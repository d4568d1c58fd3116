#include "properties/CDigitalPage.h"

IMPLEMENT_DYNAMIC(CDigitalPage, CPropertyPage)

CDigitalPage::CDigitalPage() : CPropertyPage(IDD) {}
