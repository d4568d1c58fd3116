#pragma once
// A folder of the temporary directory that belongs to one run of a benchmark: made with a
// unique name when the run starts and removed with what it holds when the run ends, so that
// two runs at once (two builds, or the same build twice) never write over each other's files.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class TempFolder {
 public:
  // A new folder named after `prefix`; path() is empty when none could be made.
  explicit TempFolder(const std::string& prefix) {
    std::string name = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(name.data()) != nullptr) m_path = name;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace
