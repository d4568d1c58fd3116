#include "properties/CCurvePage.h"

IMPLEMENT_DYNAMIC(CCurvePage, CPropertyPage)

CCurvePage::CCurvePage() : CPropertyPage(IDD) {}
