/*
 * Supplies the default snap to x: engines that do not override it report a failed assertion and
 * return empty-built data.
 */
#include "plot/IPlotSnapEngine.h"

#include "kxcore/diag/Assert.h"

IPlotSnapEngine::~IPlotSnapEngine() = default;

CPlotSnappedData IPlotSnapEngine::SnapToXInScreenCoords(int, int, IPlotRefreshContext&) {
  KX_ASSERT(!"Please implement IPlotSnapEngine::SnapToXInScreenCoords!!!");
  return CPlotSnappedData();
}
