// Loses blocks that fontconfig allocated: the project's suppressions hide leaks of that
// library, so the leak checker must stay silent. The checker scans registers and the stack
// conservatively, so a single lost block whose address still lingers there may go unseen; many
// blocks lost in a function that has returned make sure some are found.
#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace {
FcPattern* volatile g_kept = nullptr;

__attribute__((noinline)) void LosePatterns() {
  for (int i = 0; i < 32; ++i) {
    g_kept = FcPatternCreate();
    g_kept = nullptr;
  }
}
}  // namespace

int main() {
  LosePatterns();
  std::puts("lost fontconfig patterns");
  return 0;
}
