#pragma once
// A file name of any length, as the host passes it to exporters and file streams.
#include "kxcore/string/AString.h"

class LongFileName {
 public:
  LongFileName() = default;
  explicit LongFileName(const AString& path) : m_path(path) {}

  const AString& FilePath() const { return m_path; }
  std::string Utf8Path() const { return m_path.ToUtf8(); }
  bool IsEmpty() const { return m_path.IsEmpty(); }

  friend bool operator==(const LongFileName& a, const LongFileName& b) {
    return a.m_path == b.m_path;
  }

 private:
  AString m_path;
};
