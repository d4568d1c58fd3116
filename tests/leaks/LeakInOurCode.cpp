// Loses blocks it allocated: the leak checker must report them, suppressions or not. Many
// blocks lost in a function that has returned, so that an address lingering in a register or
// on the stack cannot hide them all.
#include <cstdio>

namespace {
void* volatile g_kept = nullptr;

__attribute__((noinline)) void LoseBlocks() {
  for (int i = 0; i < 32; ++i) {
    g_kept = new char[64];
    g_kept = nullptr;
  }
}
}  // namespace

int main() {
  LoseBlocks();
  std::puts("lost 64-byte blocks");
  return 0;
}
