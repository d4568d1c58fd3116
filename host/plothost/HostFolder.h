#pragma once
// A folder the host reads and writes files in on a scenario's behalf (the output folder, a
// scenario's own folder). A path a scenario names is relative to it, and its real location,
// with every symbolic link on the way resolved, must lie inside the folder: absolute paths,
// ".." and links that lead out are refused. Files are opened by walking from the folder one
// part at a time without following links, so nothing can swap a part for a link in between.
// Files are written to a temporary file beside them and renamed into place, so a failed or
// interrupted write leaves the old file whole.
#include <string>
#include <string_view>
#include <vector>

//
// Refusals read "file 'X' must be a path inside <what>" (with where a link leads); failures of
// the system "cannot read 'X': <reason>" and "cannot write 'X': <reason>".
class HostFolder {
 public:
  // `what` names the folder in messages, e.g. "the output folder".
  HostFolder(std::string path, std::string what);

  const std::string& Path() const { return m_path; }

  // The real location of `relative` (missing last parts as named); false with the message
  // when the path is absolute, climbs with "..", or leads outside the folder.
  bool Resolve(const std::string& relative, std::string& real, std::string& why) const;
  // An existing file inside the folder opened for reading: its descriptor (the caller closes
  // it), or -1 with the message.
  int OpenForReading(const std::string& relative, std::string& why) const;
  // Writes `bytes` to the file inside the folder, making the folders it lies in; false with
  // the message (the old file, if any, is then unchanged).
  bool Write(const std::string& relative, std::string_view bytes, std::string& why) const;

 private:
  // The parts of a resolved location below the folder's real path.
  bool PartsBelow(const std::string& relative, std::vector<std::string>& parts,
                  std::string& why) const;
  // A descriptor of the folder below the real root given by `parts`, opened part by part
  // without following links; with `make`, missing folders are made. -1 with errno set.
  int OpenFolder(const std::vector<std::string>& parts, bool make) const;

  std::string m_path;
  std::string m_what;
};
