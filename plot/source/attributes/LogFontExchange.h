#pragma once
// The exchange of a narrow font record (LOGFONTA) with a block, shared by the font attribute and
// the data model, with the face-name conversions both need. The record lives in a sub-block
// named by the key: "Height", "Width", "Escapement", "Orientation", "Weight", then the bytes
// "Italic" ... "PitchAndFamily" (16-bit items; a missing one reads as 0), then "FaceName" (a
// missing one empties the face name). A sub-block missing on reading gives 2 and changes
// nothing. Reading true restores, false saves; the items' results are combined.
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

namespace io {
class CBlock;
}

// A byte as a 16-bit integer item; reading repairs a value beyond a byte (45181, the field
// keeps its value), a missing key reads as 0.
PLOT_API io::ReadError DoDataExchangeByte(io::CBlock& block, bool reading, const AString& key,
                                          BYTE& value);
// The five LONG fields as long items (saved plots' font records).
PLOT_API io::ReadError DoDataExchangeFont(io::CBlock& block, bool reading, const AString& key,
                                          LOGFONTA& font);
// The five LONG fields as 32-bit items (the font attribute's "Font").
PLOT_API io::ReadError DoDataExchangeLogFont(io::CBlock& block, bool reading, const AString& key,
                                             LOGFONTA& font);

// The face name as wide text.
PLOT_API AString GetFaceName(const LOGFONTA& font);
// Sets the face name, cut to the longest prefix of whole characters that fits the field with
// its terminator; the rest of the field is zeroed.
PLOT_API void SetFaceName(LOGFONTA& font, const AString& face);
