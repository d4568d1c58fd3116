#pragma once
// Sorts a drawing list for a drawing (which drawings go on top of which).
#include <list>

class IPlotDrawing;

class IPlotDrawingSorter {
 public:
  virtual void SortDrawings(std::list<const IPlotDrawing*>& drawings,
                            const IPlotDrawing* drawing) const = 0;

 protected:
  ~IPlotDrawingSorter() = default;
};
