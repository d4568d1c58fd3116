#pragma once
// Private temporary files for pictures that cairo writes to a path (SVG, PDF, PNG) and that
// are wanted as bytes (the clipboard).
#include <string>

namespace kxscene_temp {

// A new, empty file only this process knows the name of (mkstemps under $TMPDIR or /tmp);
// empty when none could be made.
std::string MakeTempFile(const char* suffix);
// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

}  // namespace kxscene_temp
