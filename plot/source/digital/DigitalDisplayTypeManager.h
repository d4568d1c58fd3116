#pragma once
// The display-type manager of a digital waveform plot (plot type 24): its parts are the digital
// curve mediator with its rows, the tree state of the records, the digital link visitor, the
// Cartesian sorter and selection policy and the plot-wide property server; once the stock
// sources exist, the grid the rows share and the x-marker intersection source. A new plot gets its
// first x-marker at once; a plot restored with x-markers keeps them as they are.
#include <memory>
#include <typeinfo>

#include "cartesian/XMarkerIntersectionSourceOwner.h"
#include "datamodel/PlotItemNames.h"
#include "digital/IDigitalDisplayTypeManager.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"
#include "stacked/BaseStackedDisplayTypeManager.h"

class DigitalCurveMediator;
class DigitalGridDataSource;
class DigitalHeirarchyMgr;
class DigitalTreeStateMediator;
class ITreeStateCoordinator;

class PLOT_API DigitalDisplayTypeManager : public BaseStackedDisplayTypeManager,
                                           public IDigitalDisplayTypeManager,
                                           public XMarkerIntersectionSourceOwner {
 public:
  // The stock name of the grid, after the "Digital::" prefix.
  static constexpr const wchar_t* kGridStockName = kDigitalGridItemName;

  DigitalDisplayTypeManager(IPlotDoc& doc, DigitalHeirarchyMgr* hierarchy);

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return kPTDigitalPlot; }
  // Every curve of a digital plot may be reduced.
  bool IsCurveReducible(long curveSourceID) const override;

  // --- IInterfaceQueriable: the base's, IXCursorIntersectionValue* (the mediator's face) and
  // ITreeStateCoordinator* (the records' tree state); null for any other type and while there
  // is no mediator.
  void* GetInterface(const std::type_info& type) override;

  // --- IDigitalDisplayTypeManager
  IPlotDataSource* GetGridDataSource() const override;

  // The parts' mediator and tree state; null while the parts are released.
  DigitalCurveMediator* GetDigitalMediator() const;
  ITreeStateCoordinator* GetTreeStateMediator() const;
  DigitalTreeStateMediator* GetDigitalTreeStateMediator() const;
  DigitalHeirarchyMgr* GetHierarchyManager() const { return m_pHierarchy; }

 protected:
  // The mediator's stock sources, the shared grid, the x-marker intersection source, and the
  // first x-marker when the plot has none.
  void DoCreateStockSources() override;

 private:
  DisplayTypeParts MakeParts(IPlotDoc& doc);

  DigitalHeirarchyMgr* m_pHierarchy;
};
