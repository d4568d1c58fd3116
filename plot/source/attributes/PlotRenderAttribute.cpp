/*
 * Holds a plot's colours, line thicknesses and number format: the constructor gives defaults, the
 * setters check new values, and one exchange routine both saves and loads them. The highlight
 * colour is no member but comes from a process-wide function, which has to be installed before
 * GetHighlightColor is called.
 */
#include "plot/PlotRenderAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/SettingRanges.h"

namespace {

// Returned by reference so that the setter and GetHighlightColor share one slot, which is null
// until a reader is installed.
PlotRenderAttribute::HighlightColorReader& InstalledReader() {
  static PlotRenderAttribute::HighlightColorReader reader = nullptr;
  return reader;
}

}  // namespace

void PlotRenderAttribute::SetHighlightColorReader(HighlightColorReader reader) {
  InstalledReader() = reader;
}

// A COLORREF is laid out as 0x00BBGGRR, so the selection colour 0x008000FF is red 255, green 0,
// blue 128.
PlotRenderAttribute::PlotRenderAttribute()
    : m_backgroundColor(0x00FFFFFF),
      m_selectionColor(0x008000FF),
      m_contrastColor(0x00FFFFFF),
      m_selectionLineWidthEmphasisIncrement(1),
      m_curveEmphasisThickness(2),
      m_curveDeEmphasisThickness(1),
      m_fieldWidth(4),
      m_precision(4),
      m_useScientificNotation(false) {}

PlotRenderAttribute::~PlotRenderAttribute() = default;

COLORREF PlotRenderAttribute::GetHighlightColor() const {
  HighlightColorReader reader = InstalledReader();
  // Without a reader the assertion fails and the caller gets 0, which is black as a COLORREF.
  if (!KX_ASSERT(reader != nullptr && "the stored defaults install their reader on load")) {
    return 0;
  }
  return reader();
}

void PlotRenderAttribute::SetSelectionLineWidthEmphasisIncrement(int incr) {
  // A negative value trips the assertion and leaves the old width in place; zero is accepted.
  if (KX_ASSERT(incr >= 0)) m_selectionLineWidthEmphasisIncrement = incr;
}

void PlotRenderAttribute::SetCurveEmphasisThickness(int thick) {
  if (KX_ASSERT(thick >= 0)) m_curveEmphasisThickness = thick;
}

void PlotRenderAttribute::SetCurveDeEmphasisThickness(int thick) {
  if (KX_ASSERT(thick >= 0)) m_curveDeEmphasisThickness = thick;
}

bool PlotRenderAttribute::SetFieldWidth(int width) {
  return SettingRanges::kFieldWidth.Store(width, m_fieldWidth);
}

bool PlotRenderAttribute::SetPrecision(int precision) {
  return SettingRanges::kPrecision.Store(precision, m_precision);
}

// Errors are accumulated rather than returned at once, so a field that fails does not keep the
// later ones from being exchanged.
io::ReadError PlotRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::CReadError err;
  err += DoDataExchangeColor(block, reading, L"BackgroundColor", m_backgroundColor);
  err += DoDataExchangeColor(block, reading, L"SelectionColor", m_selectionColor);
  // The saved name differs from the member's; renaming it would lose the match with blocks already
  // written.
  err += DoDataExchangeColor(block, reading, L"PlotAreaColor", m_contrastColor);
  err += DoDataExchangeSaved(block, reading, L"SelectionThicknessEmphasis",
                             m_selectionLineWidthEmphasisIncrement);
  err +=
      DoDataExchangeSaved(block, reading, L"CurveSelEmphasisThickness", m_curveEmphasisThickness);
  err += DoDataExchangeSaved(block, reading, L"CurveSelDeEmphasisThickness",
                             m_curveDeEmphasisThickness);
  // Uses the same range object as SetFieldWidth, so saved and entered values share their limits.
  err += DoDataExchangeInRange(block, reading, L"FieldWidth", m_fieldWidth,
                               SettingRanges::kFieldWidth);
  err +=
      DoDataExchangeInRange(block, reading, L"Precision", m_precision, SettingRanges::kPrecision);
  err += DoDataExchangeFlag(block, reading, L"UseScientificNotation", m_useScientificNotation);
  return err;
}
