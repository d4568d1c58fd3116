/*
 * Lets a caller open, write through Stream and then Commit, with the destructor cleaning up after
 * a write that was not committed.
 */
#include "engine/ReplacingTextFile.h"

#include <string>
#include <system_error>

ReplacingTextFile::ReplacingTextFile(const AString& target, int mode) : m_target(target.ToUtf8()) {
  std::error_code ec;
  if (m_target.filename().empty() || std::filesystem::is_directory(m_target, ec)) return;
  // Appended piece by piece: GCC 12 at -O3 takes `"." + name` for an overlapping copy.
  std::string part = ".";
  part += m_target.filename().string();
  part += ".part";
  // The same folder keeps the rename in Commit within one file system; out.txt becomes
  // .out.txt.part.
  m_part = m_target.parent_path() / part;
  m_open = m_out.Open(AString::FromUtf8(m_part.string()), mode) && !m_out.fail();
}

ReplacingTextFile::~ReplacingTextFile() {
  // Windows may refuse to remove an open file.
  if (m_out.IsOpen()) m_out.Close();
  std::error_code ec;
  if (!m_committed && !m_part.empty()) std::filesystem::remove(m_part, ec);
}

bool ReplacingTextFile::Commit() {
  if (!m_open || m_committed) return false;
  if (!m_out.Close()) return false;
  std::error_code ec;
  std::filesystem::rename(m_part, m_target, ec);
  m_committed = !ec;
  return m_committed;
}
