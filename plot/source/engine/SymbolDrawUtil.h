#pragma once
// The process-wide painter of curve symbols: one fixed pixel polygon per symbol with a shape,
// drawn scaled at a 3D position, filled and outlined (solid symbols) or outlined only (hollow).
#include <map>
#include <memory>

#include "engine/SymbolGeometry.h"
#include "plot/ECurveSymbol.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IDraw3DDevice;
class vgl_DrawFun;

class PLOT_API SymbolDrawUtil {
 public:
  static SymbolDrawUtil& Instance();
  SymbolDrawUtil(const SymbolDrawUtil&) = delete;
  SymbolDrawUtil& operator=(const SymbolDrawUtil&) = delete;

  // The symbol size of legend cells.
  static int GetDefaultSymbolSize() { return 6; }
  // Values above the separator are hollow; the values without a shape are reported.
  static bool IsHollowSymbol(ECurveSymbol symbol);

  // False when the symbol has no shape.
  bool DrawSymbol(IDraw3DDevice* device, vgl_DrawFun* df, float x, float y, float z,
                  ECurveSymbol symbol, COLORREF color, float yOffset, double scale) const;
  bool DrawSymbolInCurrentColor(IDraw3DDevice* device, vgl_DrawFun* df, float x, float y, float z,
                                ECurveSymbol symbol, float yOffset, double scale) const;
  // The segment marker of curves: a half-size hollow circle with a cross through it.
  void DrawCircleWithCross(IDraw3DDevice* device, vgl_DrawFun* df, float x, float y, float z,
                           float yOffset, double scale) const;

  // The symbol's geometry; null for the values without a shape.
  const SymbolGeometry* GetGeometry(ECurveSymbol symbol) const;

 private:
  SymbolDrawUtil();
  void AddGeometry(ECurveSymbol symbol);
  bool DrawSymbol(IDraw3DDevice* device, vgl_DrawFun* df, float x, float y, float z,
                  ECurveSymbol symbol, COLORREF fillColor, COLORREF outlineColor, float yOffset,
                  double scale) const;

  std::map<ECurveSymbol, std::unique_ptr<SymbolGeometry>> m_symbolGeomMap;
};
