#pragma once
// A fresh folder of the test's own under the system's temporary folder, removed with all it
// holds when the object goes; when the running test has failed it is kept for a look, and its
// path is printed. Each object makes a new folder (mkdtemp), so tests and test processes
// running side by side never share one.
#include <filesystem>
#include <string>

class TempDir {
 public:
  // `prefix` starts the folder's name, so that a folder left behind tells where it came from.
  // `parent` is where it is made: the system's temporary folder when empty.
  explicit TempDir(const std::string& prefix = "test", const std::filesystem::path& parent = {});
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::string String() const { return m_path.string(); }
  // A path inside the folder.
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
  // The whole content of a file inside the folder; empty when it cannot be read.
  std::string ReadFile(const std::string& name) const;

 private:
  std::filesystem::path m_path;
};
