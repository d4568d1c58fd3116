#pragma once
// A text file of blocks (the block text format) or of plain lines (table exports). UTF-8,
// "\n" line ends. Failures are sticky: fail() stays true once a write failed or the file did
// not open.
#include <memory>

#include "kxcore/io/CAbstract_ostream.h"
#include "kxcore/string/AString.h"

class LongFileName;

namespace io {

class CToken_ostream : public CAbstract_ostream {
 public:
  CToken_ostream();
  // The open mode is the host's; every mode creates or truncates the file.
  explicit CToken_ostream(const AString& path, int mode = 0);
  explicit CToken_ostream(const LongFileName& path, int mode = 0);
  ~CToken_ostream() override;
  CToken_ostream(const CToken_ostream&) = delete;
  CToken_ostream& operator=(const CToken_ostream&) = delete;

  bool Open(const AString& path, int mode = 0);
  bool Open(const LongFileName& path, int mode = 0);
  // Flushes and closes; false when something was not written.
  bool Close();
  bool IsOpen() const;

  // Significant digits of the doubles written in blocks; 0 (the default) writes the shortest
  // text that reads back to the same double.
  void SetPrecision(int digits) { m_precision = digits; }
  int GetPrecision() const { return m_precision; }

  // The block, after the format marker line when it is the stream's first block.
  CToken_ostream& operator<<(const CBlock& block) override;
  // Plain text as it stands, and the line end.
  void WriteUnformatted(const AString& text);
  void EndLine();
  void WriteLine(const AString& text) {
    WriteUnformatted(text);
    EndLine();
  }

  bool fail() const override;
  bool bad() const override { return fail(); }

 private:
  void Put(const std::string& bytes);

  struct Impl;
  std::unique_ptr<Impl> m_impl;
  int m_precision = 0;
  bool m_failed = false;
  bool m_markerWritten = false;
};

}  // namespace io
