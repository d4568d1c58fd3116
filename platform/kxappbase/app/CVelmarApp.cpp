#include "kxappbase/app/CVelmarApp.h"

IMPLEMENT_DYNAMIC(CVelmarApp, CWinApp)

// An empty map leaves the macros' class aliases unused.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-local-typedefs"
BEGIN_MESSAGE_MAP(CVelmarApp, CWinApp)
END_MESSAGE_MAP()
#pragma GCC diagnostic pop

CVelmarApp::CVelmarApp(const char* appName) : CWinApp(appName) {}

CVelmarApp::~CVelmarApp() = default;
