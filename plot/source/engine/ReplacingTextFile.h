#pragma once
// A text file written beside its target (".<name>.part") and moved into place only when it is
// whole, so that a write that fails leaves whatever the target held, byte for byte. A target
// that is a folder or has no file name is refused before anything is written.
#include <filesystem>

#include "kxcore/io/CToken_ostream.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class PLOT_API ReplacingTextFile {
 public:
  // Opens the part file with the stream's open mode.
  ReplacingTextFile(const AString& target, int mode);
  // Removes the part file unless it was moved into place.
  ~ReplacingTextFile();
  ReplacingTextFile(const ReplacingTextFile&) = delete;
  ReplacingTextFile& operator=(const ReplacingTextFile&) = delete;

  bool IsOpen() const { return m_open; }
  io::CToken_ostream& Stream() { return m_out; }
  // Closes the part file and moves it onto the target; false when something was not written or
  // the move failed (the target is then as it was).
  bool Commit();

 private:
  std::filesystem::path m_target;
  std::filesystem::path m_part;
  io::CToken_ostream m_out;
  bool m_open = false;
  bool m_committed = false;
};
