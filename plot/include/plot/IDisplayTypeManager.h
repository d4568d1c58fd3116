#pragma once
// The per-plot-kind wiring of data sources to drawings, selection and layout. One per plot;
// the plot's wrapper holds it and deletes it through this interface.
#include <list>
#include <set>

#include "plot/ICurveManager.h"
#include "plot/IInterfaceQueriable.h"
#include "plot/IMultiSelectionPolicy.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDataLink.h"
#include "plot/IPlotDrawingSorter.h"
#include "plot/ISourceDrawingMapper.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/PlotApi.h"

class CWnd;
class IDisplayTypeManagerVisitor;
class ILegendDataSource;
class IPlotDrawing;
class IPlotPropertyServer;
class IProgressMonitor;
class IVelmarCommand;
namespace io {
class CBlock;
}

class PLOT_API IDisplayTypeManager : public IPlotDataLink,
                                     public IPlotDrawingSorter,
                                     public IMultiSelectionPolicy,
                                     public ISourceDrawingMapper,
                                     public IInterfaceQueriable,
                                     public IPlotCoordinate,
                                     public ICurveManager,
                                     public IViewSubViewProvider {
 public:
  // Block "DispType" inside the given parent block.
  virtual bool ReadDisplayTypeBlock(io::CBlock& parent) = 0;
  virtual bool WriteDisplayTypeBlock(io::CBlock& parent) const = 0;
  virtual void Accept(IDisplayTypeManagerVisitor& visitor) = 0;
  virtual long GetPlotType() const = 0;
  // Hands the window to the document's CreateCoordinateBar.
  virtual void CreateCoordinateBar(CWnd* parent) = 0;
  virtual bool BroadcastToDrawings(IVelmarCommand* command) = 0;
  virtual bool SynchronizeTraceStates(IVelmarCommand* command) = 0;
  virtual IPlotPropertyServer* GetDisplayTypeProperty() = 0;
  virtual void SynchronizeCurveData(IProgressMonitor* monitor) = 0;
  virtual void RefreshLegend() = 0;
  virtual void CreateStockSources() = 0;
  virtual int GetDefaultLegendDockMode() const = 0;
  virtual void GetDisallowedLegendDockModes(std::set<int>& modes) const = 0;
  virtual bool IsLegendTransposed(const ILegendDataSource& legend) const = 0;
  virtual bool SupportsDataReduction() const = 0;
  // The drawings selected together with the given one.
  virtual void GetDrawingsToSelect(std::list<const IPlotDrawing*>& out,
                                   const IPlotDrawing& drawing) const = 0;
  virtual bool ShowDrawingInViews(const IPlotDrawing& drawing) const = 0;
  virtual void NotifySelectionChanged(bool add) = 0;
  virtual bool IsCurveReducible(long curveSourceID) const = 0;
};
