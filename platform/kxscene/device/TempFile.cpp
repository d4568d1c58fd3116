/*
 * Creates uniquely named files and reads whole files back as bytes. The caller removes a file it
 * has made.
 */
#include "kxscene/device/TempFile.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace kxscene_temp {

std::string MakeTempFile(const char* suffix) {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/kxscene-XXXXXX" + suffix;
  // mkstemps replaces the six X's in place, so pattern then holds the real name; the length tells
  // it where the suffix begins.
  const int fd = mkstemps(pattern.data(), static_cast<int>(std::strlen(suffix)));
  if (fd < 0) return {};
  // Only the name is wanted, and the empty file stays to reserve it.
  close(fd);
  return pattern;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream bytes;  // the stream buffer's bulk copy, not a character at a time
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

}  // namespace kxscene_temp
