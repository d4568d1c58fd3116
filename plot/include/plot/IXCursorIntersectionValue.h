#pragma once
// The value texts of a plot's rows where its current x-marker crosses them, offered by the
// mediator of a digital waveform plot and read by its legend. Reached by interface query on the
// display-type manager.
#include <map>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IDraw3DDevice;
class IPlotRefreshContext;

class PLOT_API IXCursorIntersectionValue {
 public:
  virtual ~IXCursorIntersectionValue();
  // Fills `out` (emptied first) from curve drawing id to the text of that row at the current
  // x-marker, in the view; the number of entries. None without a current x-marker.
  virtual int GetXCursorIntersectionValues(std::map<long, AString>& out, IDraw3DDevice* device,
                                           const IPlotRefreshContext& view) const = 0;
};
