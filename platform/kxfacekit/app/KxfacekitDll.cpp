/*
 * Keeps the number of start-up calls and the desktop of the last one in file-level variables. The
 * desktop is not owned, and a later call replaces it even with null.
 */
#include "kxfacekit/app/KxfacekitDll.h"

namespace {
int g_initCount = 0;
IDesktop* g_desktop = nullptr;
}  // namespace

void InitKxfacekitDLL(IDesktop* desktop) {
  ++g_initCount;
  g_desktop = desktop;
}

int GetKxfacekitInitCount() { return g_initCount; }
IDesktop* GetKxfacekitDesktop() { return g_desktop; }

void ResetKxfacekitDLLForTests() {
  g_initCount = 0;
  g_desktop = nullptr;
}
