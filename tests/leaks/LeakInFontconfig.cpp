// Loses a block that fontconfig allocated: the project's suppressions hide leaks of that
// library, so the leak checker must stay silent.
#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace {
FcPattern* volatile g_kept = nullptr;
}  // namespace

int main() {
  g_kept = FcPatternCreate();
  g_kept = nullptr;
  std::puts("lost a fontconfig pattern");
  return 0;
}
