#include "properties/CMarkerTablePage.h"

IMPLEMENT_DYNAMIC(CMarkerTablePage, CPropertyPage)

CMarkerTablePage::CMarkerTablePage() : CPropertyPage(IDD) {}
