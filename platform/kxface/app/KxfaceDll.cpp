/*
 * Counts the library's start-up calls and keeps only the latest flags, until a reset zeroes both.
 */
#include "kxface/app/KxfaceDll.h"

namespace {
int g_initCount = 0;
int g_flags = 0;
}  // namespace

void InitKxfaceDLL(int flags) {
  ++g_initCount;
  g_flags = flags;
}

int GetKxfaceInitCount() { return g_initCount; }
int GetKxfaceInitFlags() { return g_flags; }

void ResetKxfaceDLLForTests() {
  g_initCount = 0;
  g_flags = 0;
}
