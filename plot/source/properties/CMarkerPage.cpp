#include "properties/CMarkerPage.h"

IMPLEMENT_DYNAMIC(CMarkerPage, CPropertyPage)

CMarkerPage::CMarkerPage() : CPropertyPage(IDD) {}
