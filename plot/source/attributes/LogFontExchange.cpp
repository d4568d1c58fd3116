#include "attributes/LogFontExchange.h"

#include <cstring>
#include <string>
#include <utility>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/PlotAttributeImpl.h"
#include "plot/SettingRanges.h"

namespace {

// A LONG field through an item of type Item, read in the field's range; a saved value outside
// it is repaired to the field's value with a message.
template <class Item>
io::ReadError ExchangeLong(io::CBlock& block, bool reading, const wchar_t* key, LONG& field,
                           SavedRange<Item> range) {
  Item v = field;
  io::ReadError r = DoDataExchangeInRange(block, reading, key, v, range);
  if (reading) field = static_cast<LONG>(v);
  return r;
}

// The two font records differ only in the item type of their LONG fields.
template <class LongItem>
io::ReadError ExchangeFont(io::CBlock& parent, bool reading, const AString& key, LOGFONTA& lf) {
  return io::DoDataExchangeSubBlock(parent, reading, key, [&](io::CBlock& block) {
    io::CReadError err;
    if (reading) {
      LOGFONTA written = lf;
      io::CBlock expected(block.GetName());
      static_cast<void>(ExchangeFont<LongItem>(expected, false, key, written));
      const io::CBlock_item* record = expected.Find(key, io::CBlock_item::kBlockItem);
      if (record != nullptr) TakeBackValuesBeside(parent, *record->AsBlock(), block);
    }
    // Heights and widths in pixels (a negative height is the character height), angles in
    // tenths of a degree, weights from thin to heavy.
    // A height of either sign, or 0 for the face's own.
    constexpr SettingRange kHeight = SettingRanges::kFontHeight;
    constexpr SettingRange kWidth = SettingRanges::kFontWidth;
    err += ExchangeLong<LongItem>(block, reading, L"Height", lf.lfHeight,
                                  {.min = -kHeight.Highest(), .max = kHeight.Highest()});
    err += ExchangeLong<LongItem>(block, reading, L"Width", lf.lfWidth,
                                  {.min = kWidth.Lowest(), .max = kWidth.Highest()});
    err += ExchangeLong<LongItem>(block, reading, L"Escapement", lf.lfEscapement,
                                  {.min = -3600, .max = 3600});
    err += ExchangeLong<LongItem>(block, reading, L"Orientation", lf.lfOrientation,
                                  {.min = -3600, .max = 3600});
    err += ExchangeLong<LongItem>(block, reading, L"Weight", lf.lfWeight, {.min = 0, .max = 1000});
    err += DoDataExchangeByte(block, reading, L"Italic", lf.lfItalic);
    err += DoDataExchangeByte(block, reading, L"Underline", lf.lfUnderline);
    err += DoDataExchangeByte(block, reading, L"StrikeOut", lf.lfStrikeOut);
    err += DoDataExchangeByte(block, reading, L"CharSet", lf.lfCharSet);
    err += DoDataExchangeByte(block, reading, L"OutPrecision", lf.lfOutPrecision);
    err += DoDataExchangeByte(block, reading, L"ClipPrecision", lf.lfClipPrecision);
    err += DoDataExchangeByte(block, reading, L"Quality", lf.lfQuality);
    err += DoDataExchangeByte(block, reading, L"PitchAndFamily", lf.lfPitchAndFamily);
    AString face = reading ? AString() : GetFaceName(lf);
    err += DoDataExchangeSaved(block, reading, L"FaceName", face);
    if (reading) SetFaceName(lf, face);
    return err;
  });
}

}  // namespace

io::ReadError DoDataExchangeByte(io::CBlock& block, bool reading, const AString& key, BYTE& value) {
  // Saved as a 16-bit item; read at full width, so that a value beyond a byte is repaired
  // rather than cut to its low bits.
  if (!reading) {
    short v = static_cast<short>(value);
    return DoDataExchangeSaved(block, reading, key, v);
  }
  int v = value;
  const io::ReadError r = DoDataExchangeInRange(block, reading, key, v, {.min = 0, .max = 255});
  value = r == io::kReadNotFound ? 0 : static_cast<BYTE>(v);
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
