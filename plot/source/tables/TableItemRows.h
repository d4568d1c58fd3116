#pragma once
// The rows of a table that stand for the items of a source the table lists but does not own
// (the marker tables' markers and delta markers). A table given such a part
// (CTableDrawing::SetItemRows) asks it, in place of its own defaults, for a cell's item, a
// cell's dimming, a cell's probe hit, a row's visibility, its size limits, its highlight and
// whether a host command rebuilds it.
#include <map>
#include <memory>

#include "plot/PlotApi.h"

class IDraw3DDevice;
class IPlotDataSource;
class IPlotProbeHit;
class IPlotRefreshContext;
class IVelmarCommand;
class RectSizeConstraints;

class PLOT_API TableItemRows {
 public:
  // Item id -> shown, as the view reports it.
  using VisibilityMap = std::map<long, bool>;

  virtual ~TableItemRows();

  // The listed item whose id is the cell's; null without a cell or such an item.
  virtual const IPlotDataSource* GetCellItem(int column, int row) const = 0;
  virtual bool IsItemCellDimmed(int row, int column) const = 0;
  // The hit of the row of the listed item with the id; none for any other id.
  virtual std::unique_ptr<IPlotProbeHit> CreateItemHit(long id) = 0;
  virtual bool IsItemRowShown(int row, const VisibilityMap& shown) const = 0;
  virtual void GetItemSizeConstraints(RectSizeConstraints& constraints) const = 0;
  // The table's highlight, drawn from the document's highlight of it.
  virtual bool DrawItemsHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context) = 0;
  // Rebuilds the table when the command changes what it lists; true when it did.
  virtual bool UpdateForCommand(IVelmarCommand* command) = 0;
};
