#pragma once
// The font of a plot text: a narrow LOGFONT (height in pixels, negative: character height) and
// a text colour. The underline flag is never used: it is cleared whenever a log font is set,
// assigned or exchanged. Saved as "FontAttribute" with "Font" (every LOGFONT field by name)
// and "Color".
#include "plot/BasePlotDocAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "win32/WinTypes.h"

class PLOT_API FontAttribute
    : public PlotAttributeImpl<FontAttribute, BasePlotDocAttribute, L"FontAttribute"> {
 public:
  enum EWeight : int {
    kDontCare = 0,
    kThin = 100,
    kExtraLight = 200,
    kLight = 300,
    kNormal = 400,
    kMedium = 500,
    kSemiBold = 600,
    kBold = 700,
    kExtraBold = 800,
    kHeavy = 900
  };

  FontAttribute();  // the class default's log font, black
  explicit FontAttribute(const LOGFONTA& logFont);
  FontAttribute(const AString& face, int points);
  FontAttribute(const FontAttribute& other);
  FontAttribute& operator=(const FontAttribute& other);
  ~FontAttribute() override;

  // One heap object built on first use from GetDefaultLogFont, never freed (the default
  // constructor copies its log font, so it cannot be made with that constructor).
  static const FontAttribute* GetDefault();
  // Arial, 9 points, weight 400, TrueType output, ClearType natural quality.
  static LOGFONTA GetDefaultLogFont();

  void Set(const LOGFONTA& logFont);
  // Height from the points, the face when it fits (at most 31 narrow characters, else the
  // face stays empty); every other field 0.
  void Set(const AString& face, int points);
  void Set(const FontAttribute& other);
  // Copies every field but the underline, which becomes 0.
  static void CopyLogFont(LOGFONTA& to, const LOGFONTA& from);

  void SetFontHeightInPoints(int points);
  void SetFontWieght(EWeight weight) { m_logFont.lfWeight = weight; }
  void SetColor(const COLORREF& color) { m_color = color; }
  const COLORREF& GetColor() const { return m_color; }
  const LOGFONTA& GetLogFont() const { return m_logFont; }

  // Screen conversions at the screen's vertical resolution (86 dpi when there is no screen).
  // The sign of the argument is ignored: pixels are never positive, points never negative.
  static int PtsToPixels(int points);
  static int PixelsToPts(int pixels);

  FontAttribute* CloneAttribute() const override { return NewCopy(); }
  void Assign(const MUndoableObject* source) override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  void ClearUnusedFields() { m_logFont.lfUnderline = 0; }
  void ClearLogFont();

  LOGFONTA m_logFont;
  COLORREF m_color;
};
