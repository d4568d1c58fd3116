/*
 * Writes blocks and plain text to a file, with all bytes passing through Put. Put and Close note
 * stream errors in m_failed, which stays set until the next Open. A block is formatted completely
 * in memory first, so one that cannot be formatted adds nothing to the file.
 */
#include "kxcore/io/CToken_ostream.h"

#include <fstream>

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/records/LongFileName.h"

namespace io {

struct CToken_ostream::Impl {
  std::ofstream file;
};

CToken_ostream::CToken_ostream() : m_impl(std::make_unique<Impl>()) { m_failed = true; }

CToken_ostream::CToken_ostream(const AString& path, int mode) : m_impl(std::make_unique<Impl>()) {
  Open(path, mode);
}

CToken_ostream::CToken_ostream(const LongFileName& path, int mode)
    : CToken_ostream(path.FilePath(), mode) {}

bool CToken_ostream::Open(const LongFileName& path, int mode) {
  return Open(path.FilePath(), mode);
}

// A failure of this last flush is lost with the object; a caller who needs the result must call
// Close first.
CToken_ostream::~CToken_ostream() { Close(); }

bool CToken_ostream::Open(const AString& path, int /*mode*/) {
  Close();
  m_markerWritten = false;
  m_impl->file.clear();
  m_impl->file.open(path.ToUtf8(), std::ios::out | std::ios::trunc | std::ios::binary);
  m_failed = !m_impl->file.is_open() || path.empty();
  return !m_failed;
}

bool CToken_ostream::Close() {
  // With nothing open the earlier outcome is repeated, so a second Close answers the same as the
  // first.
  if (!m_impl->file.is_open()) return !m_failed;
  // Buffered bytes may fail to reach the file only now, so the state is checked after the flush
  // and again after the close.
  m_impl->file.flush();
  if (!m_impl->file) m_failed = true;
  m_impl->file.close();
  if (m_impl->file.fail()) m_failed = true;
  return !m_failed;
}

bool CToken_ostream::IsOpen() const { return m_impl->file.is_open(); }

void CToken_ostream::Put(const std::string& bytes) {
  if (!m_impl->file.is_open()) {
    m_failed = true;
    return;
  }
  m_impl->file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!m_impl->file) m_failed = true;
}

CToken_ostream& CToken_ostream::operator<<(const CBlock& block) {
  std::string text;
  // The marker travels in the same buffer as the first block; if that block cannot be formatted,
  // m_markerWritten stays false and the next block brings the marker.
  if (!m_markerWritten) text = std::string(CBlockText::kMarker) + "\n";
  if (!CBlockText::AppendBlock(block, text, m_precision)) {
    m_failed = true;  // nests too deep to be read back
    return *this;
  }
  Put(text);
  m_markerWritten = true;
  return *this;
}

void CToken_ostream::WriteUnformatted(const AString& text) { Put(text.ToUtf8()); }

void CToken_ostream::EndLine() { Put("\n"); }

bool CToken_ostream::fail() const { return m_failed; }

}  // namespace io
