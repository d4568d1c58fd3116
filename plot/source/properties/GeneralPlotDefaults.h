#pragma once
// The stored defaults of the category General: colours, accumulation depth, tooltip contents,
// clipboard capture options and the number format of plot texts.
#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

struct GeneralPlotDefaults {
  COLORREF m_bgColor = 0;
  COLORREF m_plotAreaColor = 0;
  COLORREF m_highlightColor = 0;
  COLORREF m_selectionColor = 0;
  int m_accumulateDepth = 0;
  bool m_tooltipShowCurveName = false;  // read only, never written
  bool m_tooltipShowTraceName = false;
  bool m_tooltipShowVariationKey = false;
  bool m_tooltipShowSolutionName = false;
  AString m_clipBoardCaptureOptionAspectRatio;  // "As Shown" or "Full Screen"
  AString m_clipBoardCaptureOptionBGColor;      // "As Shown" or "White"
  int m_fieldWidth = 0;
  int m_precision = 0;
  bool m_scientificNotation = false;
};
