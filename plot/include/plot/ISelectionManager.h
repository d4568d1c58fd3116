/*
 * Keeps the plot's selected drawings in order and lets callers query, extend or clear them; the
 * drawings are plain pointers, so one must leave the selection before it is deleted.
 */
#pragma once
// The plot's selection of drawings.
#include <list>

#include "plot/PlotApi.h"

class IPlotDataSource;
class IPlotDrawing;
enum CartesianAxisType : int;

class PLOT_API ISelectionManager {
 public:
  // The selected drawings in the order they were selected; answers their number.
  virtual unsigned GetCurrentSelection(std::list<const IPlotDrawing*>& out) const = 0;
  virtual bool IsDrawingSelected(const IPlotDrawing& drawing) const = 0;
  virtual bool IsAnyDrawingSelected(const IPlotDataSource& source) const = 0;
  virtual bool IsAnyCurveSelected() const = 0;
  virtual bool IsYAxisSelected(CartesianAxisType axis) const = 0;
  virtual bool IsAnyYAxisSelected() const = 0;
  virtual void ClearSelectionList() = 0;
  virtual void RemoveAllCurvesFromSelection() = 0;
  virtual void MouseDownOnEmptyArea(bool keepSelection) = 0;
  virtual void RemoveFromSelection(const std::list<const IPlotDrawing*>& drawings) = 0;
  // With drawing A selected, setting B gives A and B when add is true and B alone when it is
  // false.
  virtual bool SetSelection(const std::list<const IPlotDrawing*>& drawings, bool add) = 0;
  virtual bool SetSelection(const IPlotDrawing& drawing, bool add) = 0;
  virtual void HandleSelectionDoubleClick() = 0;
  virtual void OnSelectionChanged() = 0;

 protected:
  // Protected and not virtual, so a manager cannot be deleted through this interface.
  ~ISelectionManager() = default;
};
