/*
 * Counts start-up calls and installs the library's menus; resetting the count leaves them
 * installed.
 */
#include "kxscene/app/KxsceneDll.h"

#include "kxscene/app/KxsceneResources.h"

namespace {
int g_initCount = 0;
}  // namespace

void InitKxsceneDll() {
  ++g_initCount;
  KxsceneResources::Install();
}
int GetKxsceneInitCount() { return g_initCount; }
void ResetKxsceneDllForTests() { g_initCount = 0; }
