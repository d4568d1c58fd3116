#include "support/CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/TempDir.h"

namespace {
bool CommaLocaleActive() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }
}  // namespace

bool SwitchToCommaLocale() {
  for (const char* loc : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_ALL, loc) && CommaLocaleActive()) return true;
  namespace fs = std::filesystem;
  const fs::path cache = fs::temp_directory_path() / "kxcore-test-locales";
  if (!fs::exists(cache / "de_DE.UTF-8" / "LC_NUMERIC")) {
    // Compiled aside and moved into place whole, so a test process running at the same time
    // never sees half a cache.
    TempDir mine("kxcore-test-locales");
    const std::string cmd =
        "localedef -i de_DE -f UTF-8 '" + (mine / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == 0) {
      std::error_code ec;
      fs::rename(mine.Path(), cache, ec);  // another test process may have been first
    }
  }
  ::setenv("LOCPATH", cache.c_str(), 1);
  const bool ok = std::setlocale(LC_ALL, "de_DE.UTF-8") && CommaLocaleActive();
  ::unsetenv("LOCPATH");
  return ok;
}
