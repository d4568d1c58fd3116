#pragma once
// The highlighted drawings of a plot, each with its highlight information (owned).
#include <map>
#include <memory>

#include "plot/IInterfaceQueriable.h"
#include "plot/PlotApi.h"

class IPlotDrawing;

class PLOT_API CDrawingHighlightContext {
 public:
  using Items = std::map<const IPlotDrawing*, std::unique_ptr<IInterfaceQueriable>>;

  // Adds or replaces a drawing's entry (info may be null).
  void Add(const IPlotDrawing* drawing, std::unique_ptr<IInterfaceQueriable> info) {
    m_items[drawing] = std::move(info);
  }
  bool Remove(const IPlotDrawing* drawing) { return m_items.erase(drawing) > 0; }
  void Clear() { m_items.clear(); }
  bool Contains(const IPlotDrawing* drawing) const { return m_items.count(drawing) > 0; }
  const Items& GetItems() const { return m_items; }
  // Takes the other context's contents.
  void TakeOver(CDrawingHighlightContext& other) { m_items = std::move(other.m_items); }

 private:
  Items m_items;
};
