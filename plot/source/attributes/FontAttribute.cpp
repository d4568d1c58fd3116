#include "plot/FontAttribute.h"

#include <cstdlib>
#include <string>

#include "attributes/LogFontExchange.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "win32/WinRect.h"
#include "win32/WinSystem.h"

namespace {

constexpr int kMaxFaceChars = LF_FACESIZE - 1;
constexpr int kNoScreenDpi = 86;

// Vertical dots per inch of the screen; 0 when there is no screen to ask.
int ScreenDpi() {
  int dpi = GetDeviceCaps(nullptr, LOGPIXELSY);
  return dpi > 0 ? dpi : 0;
}

}  // namespace

FontAttribute::FontAttribute() : m_color(0) { Set(GetDefault()->GetLogFont()); }

FontAttribute::FontAttribute(const LOGFONTA& logFont) : m_color(0) { Set(logFont); }

FontAttribute::FontAttribute(const AString& face, int points) : m_color(0) { Set(face, points); }

FontAttribute::FontAttribute(const FontAttribute& other) : PlotAttributeImpl(other), m_color(0) {
  Set(other);
}

FontAttribute& FontAttribute::operator=(const FontAttribute& other) {
  PlotAttributeImpl::operator=(other);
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
  SetFaceName(lf, AString(L"Arial"));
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
  if (face.ToUtf8().size() <= static_cast<std::size_t>(kMaxFaceChars)) SetFaceName(m_logFont, face);
}

void FontAttribute::Set(const FontAttribute& other) {
  Set(other.m_logFont);
  m_color = other.m_color;
}

void FontAttribute::CopyLogFont(LOGFONTA& to, const LOGFONTA& from) {
  const AString face = GetFaceName(from);  // before `to` changes: they may be one record
  to = from;
  to.lfUnderline = 0;
  SetFaceName(to, face);  // a face name without its terminator is cut to fit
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

void FontAttribute::Assign(const MUndoableObject* source) {
  PlotAttributeImpl::Assign(source);
  ClearUnusedFields();
}

io::ReadError FontAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeLogFont(block, reading, L"Font", m_logFont);
  err += DoDataExchangeColor(block, reading, L"Color", m_color);
  if (reading && m_logFont.lfUnderline != 0) {
    // The plot underlines no text: a saved underline is damage, and is said.
    PostSavedValueRepaired(
        L"Underline", io::CBlock_value(static_cast<short>(m_logFont.lfUnderline)), AString(L"0"));
    err += io::kReadNotTaken;
  }
  ClearUnusedFields();
  return err;
}
