// Loses a block it allocated: the leak checker must report it, suppressions or not.
#include <cstdio>

namespace {
void* volatile g_kept = nullptr;
}  // namespace

int main() {
  g_kept = new char[64];
  g_kept = nullptr;
  std::puts("lost 64 bytes");
  return 0;
}
