#pragma once
// The mediator of a digital waveform plot (plot type 24): one row per signal, record or bus under
// the shared time axis, each built by the plot's digital builder. It orders the rows so that
// every record is gathered after its children, refreshes the texts or rebuilds the rows whose
// digital settings a command edited, gives every row's text where the current x-marker crosses
// it, and keeps the axes linear with only the time unit editable.
#include <map>
#include <memory>
#include <vector>

#include "cartesian/IXMarkerTransitionWindow.h"
#include "plot/IXCursorIntersectionValue.h"
#include "plot/PlotApi.h"
#include "stacked/BaseStackedCurveMediator.h"

class DigitalCurveBuilder;
class FontAttribute;

// The change flags of a source's digital setting: its representation or enum scheme edited (the
// value texts change), its trace type edited (the row is built again).
inline constexpr std::size_t kDigitalLiteralChangedBit = 7;
inline constexpr std::size_t kDigitalTraceTypeChangedBit = 6;

class PLOT_API DigitalCurveMediator : public BaseStackedCurveMediator,
                                      public IXCursorIntersectionValue,
                                      public IXMarkerTransitionWindow {
 public:
  // The unit type of the time units, the only ones the shared X axis takes.
  static constexpr int kTimeUnitType = 6;

  DigitalCurveMediator(BaseDisplayTypeManager* manager, IViewSubViewProvider* subViews,
                       IPlotDoc* doc);
  ~DigitalCurveMediator() override;

  // --- ICurveMediator: the rows whose digital settings the command edited refresh their texts
  // or are marked for rebuilding, then the stacked handling.
  bool Synchronize(IVelmarCommand* command) override;

  // --- BaseCartesianCurveMediator: the builder reads the gathered data (records take their
  // children's bounds) only while it is gathered.
  void TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                               const CartesianSyncOptions& options, int option) override;

  // --- BaseStackedCurveMediator
  std::unique_ptr<CartesianCurveGroup> CreateStackGroup(long stackID, long subViewID) override;
  void OnStackCurveUpdated(ICurveDrawing& curve) override;
  // Signal rows in decreasing source id, then the records bottom-up, then rows without one
  // drawing.
  std::vector<CartesianCurveGroup*> SortDataStackGroups(
      const std::vector<CartesianCurveGroup*>& dataStacks) const override;

  // --- ICartesianAxisGridController: digital axes are always linear; only a time unit reaches
  // the X axis.
  void SetAxisScale(CartesianAxisType axis, ECartesianAxisScale scale, bool refresh) override;
  void SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit, bool refresh) override;

  // --- IXCursorIntersectionValue: digital texts in single quotes unless they read as a number.
  int GetXCursorIntersectionValues(std::map<long, AString>& out, IDraw3DDevice* device,
                                   const IPlotRefreshContext& view) const override;

  // --- IXMarkerTransitionWindow: the digital marker operation's window.
  bool GetTransitionWindow(double x, const std::vector<long>& curveIDs, double& left,
                           double& right) const override;

  // The rows in the order of the legend's tree lines: each item without a parent row, in stack
  // id order, followed by the rows below it as the tree lists them (a record's signals, then its
  // child records, depth first), whatever order the items were added in.
  void SortRowStackIDs(std::vector<long>& stackIDs) const override;

  // The row group of the source; made through the stacked mediator when allowed and missing.
  CartesianCurveGroup* GetGroupForDataSource(const IPlotDataSource& source, bool allowCreate);
  // The font of the stock legend source, in which the value texts are written; false (reported)
  // without one.
  bool GetLegendFont(FontAttribute& out) const;
  DigitalCurveBuilder& GetDigitalCurveBuilder() const { return *m_pDigiCurveBuilder; }

 private:
  std::unique_ptr<DigitalCurveBuilder> m_pDigiCurveBuilder;
};
