#pragma once
// Reads blocks from a file in the block text format. The file is read whole when it opens
// (files above kMaxFileSize are refused). A read that fails leaves the caller's block as it
// was, sets fail() and keeps the reason with its line.
#include <cstddef>
#include <memory>

#include "kxcore/io/CAbstract_istream.h"
#include "kxcore/string/AString.h"

class LongFileName;
#include <string>

namespace io {

class CToken_istream : public CAbstract_istream {
 public:
  static constexpr std::size_t kMaxFileSize = std::size_t(256) << 20;

  CToken_istream();
  explicit CToken_istream(const AString& path, int mode = 0);
  explicit CToken_istream(const LongFileName& path, int mode = 0);
  ~CToken_istream() override;
  CToken_istream(const CToken_istream&) = delete;
  CToken_istream& operator=(const CToken_istream&) = delete;

  bool Open(const AString& path, int mode = 0);
  bool Open(const LongFileName& path, int mode = 0);
  void Close();
  bool IsOpen() const;

  CToken_istream& operator>>(CBlock& block) override;

  bool fail() const override { return m_failed; }
  // Why the stream failed ("line 3: ..."), and the line (0 when none applies).
  const std::string& GetErrorText() const { return m_errorText; }
  int GetErrorLine() const { return m_errorLine; }

 private:
  void Fail(int line, std::string text);

  struct Impl;
  std::unique_ptr<Impl> m_impl;
  bool m_failed = false;
  std::string m_errorText;
  int m_errorLine = 0;
};

}  // namespace io
