#pragma once
// The drawings built from each data source, by source id.
#include <list>
#include <map>

#include "plot/PlotApi.h"

class IPlotDrawing;
class IPlotRefreshContext;

class PLOT_API ISourceDrawingMapper {
 public:
  using DrawingMap = std::map<long, std::list<const IPlotDrawing*>>;

  // Clear the list, fill it with the source's drawings and answer their number.
  virtual unsigned GetDrawings(long sourceID, std::list<const IPlotDrawing*>& out) const = 0;
  virtual unsigned GetDrawingsForEdit(long sourceID, std::list<IPlotDrawing*>& out) = 0;
  virtual unsigned GetAllDrawings(DrawingMap& out) const = 0;
  virtual unsigned GetAllVisibleDrawings(DrawingMap& out,
                                         const IPlotRefreshContext& context) const = 0;

 protected:
  ~ISourceDrawingMapper() = default;
};
