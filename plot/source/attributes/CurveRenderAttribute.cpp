/*
 * Holds how a curve is drawn: its line, trace type, symbols and arrows. Setters and IsValid use
 * the shared symbol frequency range, and the exchange passes the same range when loading. Loading
 * also replaces the symbol "none" by a box, since visibility has its own flag.
 */
#include "plot/CurveRenderAttribute.h"

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/AttributeMessages.h"
#include "plot/PlotNameTables.h"
#include "plot/SettingRanges.h"

CurveRenderAttribute::CurveRenderAttribute()
    : m_traceType(TRACE_CONTINUOUS),
      m_curveSymbol(SYMBOL_BOX),
      m_symbolColor(0x000000FF),
      m_showSymbols(false),
      m_symbolFrequency(15),
      m_showArrows(false) {
  ReadUndoableFromStorage();
  // Set after ReadUndoableFromStorage, so the line starts at width 1 whatever that call did to it.
  m_line.SetWidth(1);
}

CurveRenderAttribute::~CurveRenderAttribute() = default;

void CurveRenderAttribute::SetCurveSymbol(ECurveSymbol sym) {
  KX_ASSERT(sym != SYMBOL_NONE);
  m_curveSymbol = sym;
}

// A COLORREF keeps red in its low byte, so the starting colour 0x000000FF comes out as 255, 0, 0.
void CurveRenderAttribute::GetSymbolRGBColor(short& red, short& green, short& blue) const {
  red = GetRValue(m_symbolColor);
  green = GetGValue(m_symbolColor);
  blue = GetBValue(m_symbolColor);
}

void CurveRenderAttribute::SetSymbolRGBColor(short& red, short& green, short& blue) {
  // The masks keep the low byte of each component instead of clamping: 300 becomes 44 and -1
  // becomes 255.
  m_symbolColor = RGB(red & 0xFF, green & 0xFF, blue & 0xFF);
}

bool CurveRenderAttribute::SetCurveSymbolFrequency(int frequency) {
  // The range object does both the check and the storing, and the caller learns the outcome from
  // the result.
  return SettingRanges::kSymbolFrequency.Store(frequency, m_symbolFrequency);
}

// Refuse runs just for a frequency outside the range, so a valid attribute passes silently.
bool CurveRenderAttribute::IsValid() const {
  if (SettingRanges::kSymbolFrequency.Admits(m_symbolFrequency)) return true;
  SettingRanges::kSymbolFrequency.Refuse(m_symbolFrequency);
  return false;
}

io::ReadError CurveRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  using namespace PlotNameTables;
  io::CReadError err;
  err += m_line.DoDataExchange(block, reading);

  // Both enumerations go through temporaries and are stored together after the second one.
  // A missing or unknown name keeps the field.
  int traceType = m_traceType;
  // Starting from the current symbol means a name that cannot be read leaves the same value to be
  // stored back.
  int symbol = m_curveSymbol;
  err += DoDataExchangeSavedName(block, reading, L"TraceType", io::EnumFirstValue{0},
                                 kNumTraceTypeNames, TraceTypeNames(), traceType);
  err += DoDataExchangeSavedName(block, reading, L"SymbolType", io::EnumFirstValue{0},
                                 kNumCurveSymbolNames, CurveSymbolNames(), symbol);
  if (reading) {
    if (traceType >= 0) m_traceType = static_cast<TraceType>(traceType);
    // Comes before the store below, so that the box, not SYMBOL_NONE, reaches the field. The
    // message tells the user that the symbol was changed.
    if (symbol == SYMBOL_NONE) {
      PlotUtils::PostMessage(0, AttributeMessages::kSymbolNoneReadAsBox, -1, {AString(L"None")},
                             nullptr);
      symbol = SYMBOL_BOX;
    }
    if (symbol >= 0) m_curveSymbol = static_cast<ECurveSymbol>(symbol);
  }
  err += DoDataExchangeColor(block, reading, L"SymbolColor", m_symbolColor);
  err += DoDataExchangeFlag(block, reading, L"ShowSymbols", m_showSymbols);
  // A symbol at every point at most, as the curve's settings take it.
  err += DoDataExchangeInRange(block, reading, L"SymbolFrequency", m_symbolFrequency,
                               SettingRanges::kSymbolFrequency);
  err += DoDataExchangeFlag(block, reading, L"ShowArrows", m_showArrows);
  return err;
}
