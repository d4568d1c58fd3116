/*
 * Keeps one curve's look as a record filled in one go: the constructor takes every value and there
 * are no setters. ToText turns it into one line, which PlotInfoDataDump writes under its
 * CurveAttributes heading.
 */
#pragma once
// The look of one curve, as the plot contents dump reports it.
#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

class CurveAttributesForDataDump {
 public:
  // Integers, colours and flags convert into one another silently, so a swapped pair of arguments
  // can still compile; keep to the declared order.
  CurveAttributesForDataDump(const AString& name, int lineStyle, int lineWidth, COLORREF lineColor,
                             int traceType, int symbol, COLORREF symbolColor,
                             bool hasSymbolFrequency, int showSymbols, bool showArrows)
      : m_name(name),
        m_lineStyle(lineStyle),
        m_lineWidth(lineWidth),
        m_lineColor(lineColor),
        m_traceType(traceType),
        m_symbol(symbol),
        m_symbolColor(symbolColor),
        m_hasSymbolFrequency(hasSymbolFrequency),
        m_showSymbols(showSymbols),
        m_showArrows(showArrows) {}

  const AString& GetName() const { return m_name; }
  int GetLineStyle() const { return m_lineStyle; }
  int GetLineWidth() const { return m_lineWidth; }
  COLORREF GetLineColor() const { return m_lineColor; }
  int GetTraceType() const { return m_traceType; }
  int GetSymbol() const { return m_symbol; }
  COLORREF GetSymbolColor() const { return m_symbolColor; }
  bool HasSymbolFrequency() const { return m_hasSymbolFrequency; }
  // An int, unlike the flag beside it, so the dump shows its number.
  int GetShowSymbols() const { return m_showSymbols; }
  bool GetShowArrows() const { return m_showArrows; }

  AString ToText() const;

 private:
  AString m_name;
  // No defaults from here on: a new field must be added to the constructor's initialiser list, and
  // to ToText to be reported.
  int m_lineStyle;
  int m_lineWidth;
  COLORREF m_lineColor;
  int m_traceType;
  int m_symbol;
  COLORREF m_symbolColor;
  bool m_hasSymbolFrequency;
  int m_showSymbols;
  bool m_showArrows;
};
