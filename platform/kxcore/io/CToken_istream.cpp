/*
 * Loads a whole file into memory and hands out its blocks one at a time. Open fills the buffer and
 * then creates the reader on it, and each >> continues with that same reader. After a failure >>
 * returns without touching the block until another Open clears the state.
 */
#include "kxcore/io/CToken_istream.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/records/LongFileName.h"

namespace io {

struct CToken_istream::Impl {
  std::string text;
  // Present only after a complete load, which is what IsOpen tests.
  std::optional<CBlockText::Reader> reader;
};

CToken_istream::CToken_istream() : m_impl(std::make_unique<Impl>()) { Fail(0, "no file is open"); }

CToken_istream::CToken_istream(const AString& path, int mode) : m_impl(std::make_unique<Impl>()) {
  Open(path, mode);
}

CToken_istream::CToken_istream(const LongFileName& path, int mode)
    : CToken_istream(path.FilePath(), mode) {}

bool CToken_istream::Open(const LongFileName& path, int mode) {
  return Open(path.FilePath(), mode);
}

CToken_istream::~CToken_istream() = default;

void CToken_istream::Fail(int line, std::string text) {
  m_failed = true;
  m_errorLine = line;
  m_errorText = std::move(text);
}

bool CToken_istream::Open(const AString& path, int /*mode*/) {
  Close();
  m_failed = false;
  m_errorText.clear();
  m_errorLine = 0;
  // Binary mode keeps the size from tellg equal to the bytes read delivers; a text mode may
  // translate line ends.
  std::ifstream file(path.ToUtf8(), std::ios::in | std::ios::binary);
  if (path.empty() || !file.is_open()) {
    Fail(0, "cannot open " + path.ToUtf8() + " for reading");
    return false;
  }
  file.seekg(0, std::ios::end);
  std::streamoff size = file.tellg();
  // tellg answers -1 on failure, so the sign is tested before the cast to an unsigned size.
  if (size < 0 || static_cast<std::size_t>(size) > kMaxFileSize) {
    Fail(0, path.ToUtf8() + " is too large for a block file");
    return false;
  }
  file.seekg(0, std::ios::beg);
  m_impl->text.resize(static_cast<std::size_t>(size));
  file.read(m_impl->text.data(), size);
  if (!file) {
    m_impl->text.clear();
    Fail(0, "cannot read " + path.ToUtf8());
    return false;
  }
  m_impl->reader.emplace(m_impl->text);
  return true;
}

// Leaves the failure state alone; a >> after closing a good stream then fails with "no file is
// open".
void CToken_istream::Close() {
  m_impl->reader.reset();
  m_impl->text.clear();
}

bool CToken_istream::IsOpen() const { return m_impl->reader.has_value(); }

CToken_istream& CToken_istream::operator>>(CBlock& block) {
  if (m_failed) return *this;
  if (!m_impl->reader) {
    Fail(0, "no file is open");
    return *this;
  }
  CBlockText::Error error;
  if (!m_impl->reader->ReadBlock(block, &error)) {
    if (error.line == 0)
      Fail(m_impl->reader->Line(),
           "line " + std::to_string(m_impl->reader->Line()) + ": no further block in the file");
    else
      Fail(error.line, error.message);
  }
  return *this;
}

}  // namespace io
