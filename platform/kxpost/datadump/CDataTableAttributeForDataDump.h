/*
 * Carries a data table's look as plain values to the text dump. The setters store what they get
 * without checking it, and ToText prints all the fields, so one left unset shows its zero, empty
 * or false default. CDataTableForDataDump keeps its own copy, so later changes to the source
 * object do not reach the table.
 */
#pragma once
// The look of a data table, as the plot contents dump reports it.
#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

class CDataTableAttributeForDataDump {
 public:
  void SetBackgroundColor(COLORREF c) { m_background = c; }
  void SetBorderLineColor(COLORREF c) { m_borderColor = c; }
  void SetBorderLineWidth(int w) { m_borderWidth = w; }
  void SetGridLineColor(COLORREF c) { m_gridColor = c; }
  void SetGridLineWidth(int w) { m_gridWidth = w; }
  // Face and size change together; the dump prints them as one face/size pair.
  void SetFont(const AString& faceName, int size) {
    m_fontFace = faceName;
    m_fontSize = size;
  }
  void SetTranspose(bool b) { m_transpose = b; }
  void SetShowGlobalMinMax(bool b) { m_showGlobalMinMax = b; }
  void SetShowLocalMinMax(bool b) { m_showLocalMinMax = b; }
  void SetShowPareTo(bool b) { m_showPareTo = b; }
  void SetShowTraceName(bool b) { m_showTraceName = b; }
  void SetShowSolutionName(bool b) { m_showSolutionName = b; }
  void SetShowVariationKey(bool b) { m_showVariationKey = b; }
  void SetNumDataPerPage(int n) { m_numDataPerPage = n; }

  // Only some fields have a getter; the border, grid and show settings can be read back only
  // through ToText.
  COLORREF GetBackgroundColor() const { return m_background; }
  const AString& GetFontFace() const { return m_fontFace; }
  int GetFontSize() const { return m_fontSize; }
  bool GetTranspose() const { return m_transpose; }
  int GetNumDataPerPage() const { return m_numDataPerPage; }

  // One line: every field, in the order of the setters.
  AString ToText() const;

 private:
  // COLORREF 0 is black, so the dump cannot tell an unset colour from a black one.
  COLORREF m_background = 0;
  COLORREF m_borderColor = 0;
  int m_borderWidth = 0;
  COLORREF m_gridColor = 0;
  int m_gridWidth = 0;
  AString m_fontFace;
  int m_fontSize = 0;
  bool m_transpose = false;
  bool m_showGlobalMinMax = false;
  bool m_showLocalMinMax = false;
  bool m_showPareTo = false;
  bool m_showTraceName = false;
  bool m_showSolutionName = false;
  bool m_showVariationKey = false;
  int m_numDataPerPage = 0;
};
