#pragma once
// How one curve is drawn: its line, trace type, symbols and direction arrows. Saved as
// "CurveRenderAttribute"; kept per curve data-source id.
#include "plot/BasePlotDocAttribute.h"
#include "plot/ECurveSymbol.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"
#include "plot/TraceType.h"
#include "win32/WinTypes.h"

class PLOT_API CurveRenderAttribute
    : public PlotAttributeImpl<CurveRenderAttribute, BasePlotDocAttribute,
                               L"CurveRenderAttribute"> {
 public:
  // A solid blue line of width 1, continuous, red Box symbols hidden, a symbol every 15
  // points, no arrows.
  CurveRenderAttribute();
  ~CurveRenderAttribute() override;

  const LineRenderAttribute& GetLineRenderAttrib() const { return m_line; }
  LineRenderAttribute& GetLineRenderAttribForEdit() { return m_line; }
  TraceType GetTraceType() const { return m_traceType; }
  void SetTraceType(TraceType type) { m_traceType = type; }
  ECurveSymbol GetCurveSymbol() const { return m_curveSymbol; }
  // SYMBOL_NONE is reported (whether symbols show is the show flag's business); stored anyway.
  void SetCurveSymbol(ECurveSymbol sym);
  const COLORREF& GetSymbolColor() const { return m_symbolColor; }
  void SetSymbolColor(const COLORREF& color) { m_symbolColor = color; }
  // The low, middle and high byte of the symbol colour.
  void GetSymbolRGBColor(short& red, short& green, short& blue) const;
  // The low byte of each.
  void SetSymbolRGBColor(short& red, short& green, short& blue);
  bool GetShowcurveSymbols() const { return m_showSymbols; }
  void SetShowcurveSymbols(bool show) { m_showSymbols = show; }
  int GetCurveSymbolFrequency() const { return m_symbolFrequency; }
  // A frequency outside SettingRanges::kSymbolFrequency is refused: nothing is stored and the
  // answer is false (every door refuses it with the range's message first).
  bool SetCurveSymbolFrequency(int frequency);
  bool ShowArrows() const { return m_showArrows; }
  void SetShowArrows(bool show) { m_showArrows = show; }

  CurveRenderAttribute* CloneAttribute() const override { return NewCopy(); }
  // The symbol frequency must lie in SettingRanges::kSymbolFrequency; otherwise message 45133.
  bool IsValid() const override;

 protected:
  // In the sub-block named by GetItemName, so derived classes keep the fields under their name.
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  LineRenderAttribute m_line;
  TraceType m_traceType;
  ECurveSymbol m_curveSymbol;
  COLORREF m_symbolColor;
  bool m_showSymbols;
  int m_symbolFrequency;
  bool m_showArrows;
};
