#include "kxscene/app/KxsceneDll.h"

namespace {
int g_initCount = 0;
}  // namespace

void InitKxsceneDll() { ++g_initCount; }
int GetKxsceneInitCount() { return g_initCount; }
void ResetKxsceneDllForTests() { g_initCount = 0; }
