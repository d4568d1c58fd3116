/*
 * Gives CVelmarApp its MFC runtime class and an empty message map.
 */
#include "kxappbase/app/CVelmarApp.h"

IMPLEMENT_DYNAMIC(CVelmarApp, CWinApp)

BEGIN_MESSAGE_MAP(CVelmarApp, CWinApp)
END_MESSAGE_MAP()

CVelmarApp::CVelmarApp(const char* appName) : CWinApp(appName) {}

CVelmarApp::~CVelmarApp() = default;
