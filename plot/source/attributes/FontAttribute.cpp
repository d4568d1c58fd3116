#include "plot/FontAttribute.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "win32/WinRect.h"
#include "win32/WinSystem.h"

const AString FontAttribute::kItemName(L"FontAttribute");

namespace {

constexpr int kMaxFaceChars = LF_FACESIZE - 1;
constexpr int kNoScreenDpi = 86;

// Vertical dots per inch of the screen; 0 when there is no screen to ask.
int ScreenDpi() {
  int dpi = GetDeviceCaps(nullptr, LOGPIXELSY);
  return dpi > 0 ? dpi : 0;
}

// The narrow (UTF-8) form of a face name, cut at a character boundary so that it fits the
// face-name field with its terminator.
std::string FitFaceName(const AString& face) {
  std::string narrow = face.ToUtf8();
  if (narrow.size() <= static_cast<std::size_t>(kMaxFaceChars)) return narrow;
  std::size_t cut = kMaxFaceChars;
  while (cut > 0 && (static_cast<unsigned char>(narrow[cut]) & 0xC0) == 0x80) --cut;
  return narrow.substr(0, cut);
}

void CopyFaceName(char (&to)[LF_FACESIZE], const std::string& narrow) {
  std::memset(to, 0, sizeof(to));
  std::memcpy(to, narrow.data(), std::min<std::size_t>(narrow.size(), kMaxFaceChars));
}

AString FaceNameText(const char (&face)[LF_FACESIZE]) {
  return AString::FromUtf8(std::string(face, strnlen(face, LF_FACESIZE)));
}

// A byte as a 16-bit item; a missing one reads as 0.
io::ReadError ExchangeByte(io::CBlock& block, bool reading, const wchar_t* key, BYTE& value) {
  short v = reading ? 0 : value;
  io::ReadError r = io::DoDataExchange(block, reading, key, v);
  if (reading) value = static_cast<BYTE>(v & 0xFF);
  return r;
}

io::ReadError ExchangeLong(io::CBlock& block, bool reading, const wchar_t* key, LONG& value) {
  int v = value;
  io::ReadError r = io::DoDataExchange(block, reading, key, v);
  if (reading) value = v;
  return r;
}

// The log font in a sub-block named by the key. A missing sub-block changes nothing; inside
// it a missing byte reads as 0 and a missing face name as empty. A face name too long for its
// field is cut to fit rather than written past it.
io::ReadError DoDataExchangeLogFont(io::CBlock& parent, bool reading, const wchar_t* key,
                                    LOGFONTA& lf) {
  io::CBlockPtr sub(key);
  if (reading) {
    parent >> sub;
    if (!parent.Found()) return io::kReadNotFound;
  }
  io::CBlock& block = *sub;
  io::CReadError err;
  err += ExchangeLong(block, reading, L"Height", lf.lfHeight);
  err += ExchangeLong(block, reading, L"Width", lf.lfWidth);
  err += ExchangeLong(block, reading, L"Escapement", lf.lfEscapement);
  err += ExchangeLong(block, reading, L"Orientation", lf.lfOrientation);
  err += ExchangeLong(block, reading, L"Weight", lf.lfWeight);
  err += ExchangeByte(block, reading, L"Italic", lf.lfItalic);
  err += ExchangeByte(block, reading, L"Underline", lf.lfUnderline);
  err += ExchangeByte(block, reading, L"StrikeOut", lf.lfStrikeOut);
  err += ExchangeByte(block, reading, L"CharSet", lf.lfCharSet);
  err += ExchangeByte(block, reading, L"OutPrecision", lf.lfOutPrecision);
  err += ExchangeByte(block, reading, L"ClipPrecision", lf.lfClipPrecision);
  err += ExchangeByte(block, reading, L"Quality", lf.lfQuality);
  err += ExchangeByte(block, reading, L"PitchAndFamily", lf.lfPitchAndFamily);
  AString face = reading ? AString() : FaceNameText(lf.lfFaceName);
  err += io::DoDataExchange(block, reading, L"FaceName", face);
  if (reading) CopyFaceName(lf.lfFaceName, FitFaceName(face));
  if (!reading) parent << sub;
  return err;
}

}  // namespace

FontAttribute::FontAttribute() : m_color(0) { Set(GetDefault()->GetLogFont()); }

FontAttribute::FontAttribute(const LOGFONTA& logFont) : m_color(0) { Set(logFont); }

FontAttribute::FontAttribute(const AString& face, int points) : m_color(0) { Set(face, points); }

FontAttribute::FontAttribute(const FontAttribute& other) : BasePlotDocAttribute(other), m_color(0) {
  Set(other);
}

FontAttribute& FontAttribute::operator=(const FontAttribute& other) {
  BasePlotDocAttribute::operator=(other);
  m_logFont = other.m_logFont;
  m_color = other.m_color;
  return *this;
}

FontAttribute::~FontAttribute() = default;

const FontAttribute* FontAttribute::GetDefault() {
  // Built from the default log font directly: the default constructor copies from here.
  static const FontAttribute* const kDefault = new FontAttribute(GetDefaultLogFont());
  return kDefault;
}

LOGFONTA FontAttribute::GetDefaultLogFont() {
  LOGFONTA lf{};
  lf.lfHeight = PtsToPixels(9);
  lf.lfWeight = 400;
  lf.lfOutPrecision = 7;      // TrueType fonts only
  lf.lfClipPrecision = 0x30;  // left-handed angles, always TrueType
  lf.lfQuality = 6;           // ClearType natural quality
  CopyFaceName(lf.lfFaceName, FitFaceName(AString(L"Arial")));
  return lf;
}

void FontAttribute::ClearLogFont() { m_logFont = LOGFONTA{}; }

void FontAttribute::Set(const LOGFONTA& logFont) {
  LOGFONTA copy = logFont;  // the source may be our own field
  ClearLogFont();
  CopyLogFont(m_logFont, copy);
}

void FontAttribute::Set(const AString& face, int points) {
  ClearLogFont();
  m_logFont.lfHeight = PtsToPixels(points);
  std::string narrow = face.ToUtf8();
  if (narrow.size() <= static_cast<std::size_t>(kMaxFaceChars))
    CopyFaceName(m_logFont.lfFaceName, narrow);
}

void FontAttribute::Set(const FontAttribute& other) {
  Set(other.m_logFont);
  m_color = other.m_color;
}

void FontAttribute::CopyLogFont(LOGFONTA& to, const LOGFONTA& from) {
  to.lfHeight = from.lfHeight;
  to.lfWidth = from.lfWidth;
  to.lfEscapement = from.lfEscapement;
  to.lfOrientation = from.lfOrientation;
  to.lfWeight = from.lfWeight;
  to.lfItalic = from.lfItalic;
  to.lfUnderline = 0;
  to.lfStrikeOut = from.lfStrikeOut;
  to.lfCharSet = from.lfCharSet;
  to.lfOutPrecision = from.lfOutPrecision;
  to.lfClipPrecision = from.lfClipPrecision;
  to.lfQuality = from.lfQuality;
  to.lfPitchAndFamily = from.lfPitchAndFamily;
  CopyFaceName(to.lfFaceName, FitFaceName(FaceNameText(from.lfFaceName)));
}

void FontAttribute::SetFontHeightInPoints(int points) { m_logFont.lfHeight = PtsToPixels(points); }

int FontAttribute::PtsToPixels(int points) {
  int dpi = ScreenDpi();
  return -MulDiv(std::abs(points), dpi > 0 ? dpi : kNoScreenDpi, 72);
}

int FontAttribute::PixelsToPts(int pixels) {
  int dpi = ScreenDpi();
  return MulDiv(std::abs(pixels), 72, dpi > 0 ? dpi : kNoScreenDpi);
}

FontAttribute* FontAttribute::CloneAttribute() const { return new FontAttribute(*this); }

void FontAttribute::Assign(const MUndoableObject* source) {
  AssignAttribute(*this, source);
  ClearUnusedFields();
}

io::ReadError FontAttribute::DoDataExchange(io::CBlock& parent, bool reading) {
  io::CBlockPtr sub(GetItemName());
  if (reading) {
    parent >> sub;
    if (!parent.Found()) return io::kReadNotFound;
  }
  io::CBlock& block = *sub;
  io::CReadError err;
  err += DoDataExchangeLogFont(block, reading, L"Font", m_logFont);
  err += io::DoDataExchangeRGB(block, reading, L"Color", m_color);
  ClearUnusedFields();
  if (!reading) parent << sub;
  RecordError(err);
  return err;
}
