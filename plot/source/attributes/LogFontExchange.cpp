#include "attributes/LogFontExchange.h"

#include <cstring>
#include <string>
#include <utility>

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"

namespace {

// A LONG field through an item of type Item; a saved value that does not fit is not taken.
template <class Item>
io::ReadError ExchangeLong(io::CBlock& block, bool reading, const wchar_t* key, LONG& field) {
  Item v = field;
  io::ReadError r = io::DoDataExchange(block, reading, key, v);
  if (reading && r == io::kReadOK) {
    if (!std::in_range<LONG>(v)) return io::kReadNotTaken;
    field = static_cast<LONG>(v);
  }
  return r;
}

// The two font records differ only in the item type of their LONG fields.
template <class LongItem>
io::ReadError ExchangeFont(io::CBlock& parent, bool reading, const AString& key, LOGFONTA& lf) {
  return io::DoDataExchangeSubBlock(parent, reading, key, [&](io::CBlock& block) {
    io::CReadError err;
    err += ExchangeLong<LongItem>(block, reading, L"Height", lf.lfHeight);
    err += ExchangeLong<LongItem>(block, reading, L"Width", lf.lfWidth);
    err += ExchangeLong<LongItem>(block, reading, L"Escapement", lf.lfEscapement);
    err += ExchangeLong<LongItem>(block, reading, L"Orientation", lf.lfOrientation);
    err += ExchangeLong<LongItem>(block, reading, L"Weight", lf.lfWeight);
    err += DoDataExchangeByte(block, reading, L"Italic", lf.lfItalic);
    err += DoDataExchangeByte(block, reading, L"Underline", lf.lfUnderline);
    err += DoDataExchangeByte(block, reading, L"StrikeOut", lf.lfStrikeOut);
    err += DoDataExchangeByte(block, reading, L"CharSet", lf.lfCharSet);
    err += DoDataExchangeByte(block, reading, L"OutPrecision", lf.lfOutPrecision);
    err += DoDataExchangeByte(block, reading, L"ClipPrecision", lf.lfClipPrecision);
    err += DoDataExchangeByte(block, reading, L"Quality", lf.lfQuality);
    err += DoDataExchangeByte(block, reading, L"PitchAndFamily", lf.lfPitchAndFamily);
    AString face = reading ? AString() : GetFaceName(lf);
    err += io::DoDataExchange(block, reading, L"FaceName", face);
    if (reading) SetFaceName(lf, face);
    return err;
  });
}

}  // namespace

io::ReadError DoDataExchangeByte(io::CBlock& block, bool reading, const AString& key, BYTE& value) {
  short v = reading ? 0 : static_cast<short>(value);
  io::ReadError r = io::DoDataExchange(block, reading, key, v);
  if (reading) value = static_cast<BYTE>(v & 0xFF);
  return r;
}

io::ReadError DoDataExchangeFont(io::CBlock& block, bool reading, const AString& key,
                                 LOGFONTA& font) {
  return ExchangeFont<long>(block, reading, key, font);
}

io::ReadError DoDataExchangeLogFont(io::CBlock& block, bool reading, const AString& key,
                                    LOGFONTA& font) {
  return ExchangeFont<int>(block, reading, key, font);
}

AString GetFaceName(const LOGFONTA& font) {
  return AString::FromUtf8(std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)));
}

void SetFaceName(LOGFONTA& font, const AString& face) {
  std::string utf8 = face.ToUtf8();
  std::size_t n = utf8.size();
  if (n > LF_FACESIZE - 1) {
    n = LF_FACESIZE - 1;
    // Step back over continuation bytes so no character is split.
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(font.lfFaceName, utf8.data(), n);
  std::memset(font.lfFaceName + n, 0, LF_FACESIZE - n);
}
