#pragma once
// The values of the plot's curves at the current x-marker, as texts: the digital curve mediator
// offers it, the digital legend shows the texts beside its tree lines.
#include <map>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IDraw3DDevice;
class IPlotRefreshContext;

class PLOT_API IXCursorIntersectionValue {
 public:
  virtual ~IXCursorIntersectionValue();
  // Curve drawing id -> the curve's value text at the current x-marker; false, and nothing
  // filled, without a current x-marker.
  virtual bool GetXCursorIntersectionValues(std::map<long, AString>& out, IDraw3DDevice* device,
                                            IPlotRefreshContext* context) = 0;
};
