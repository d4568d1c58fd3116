#pragma once
// One row of a digital waveform plot: a Cartesian group holding one signal, record or analog
// curve under the shared time axis, a stack row like a stacked plot's (its StackRow part). It shows
// no Y axis, no grid lines or border of its own (the digital grid draws for all rows), keeps the
// row's view at X 0 to 1 and Y -0.1 to 1.1, reads out a digital row's value text, and gives the
// text shown where an x-marker crosses it.
#include <functional>
#include <vector>

#include "cartesian/CartesianCurveGroup.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "stacked/StackRow.h"

class CartesianXMarkerDrawing;
class DigitalRecordDataSource;
class IDigitalCurveDrawing;
class BaseStackedCurveMediator;
class IPlotDataSource;

class PLOT_API DigitalCurveGroup : public CartesianCurveGroup {
 public:
  static constexpr float kFitY0 = -0.1f;
  static constexpr float kFitY1 = 1.1f;

  // Built by the plot's digital builder, which the group does not own.
  DigitalCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc, BaseCurveBuilder& builder,
                    long stackID, IViewSubViewProvider* subViewOwner,
                    BaseStackedCurveMediator* mediator, long subViewID);
  ~DigitalCurveGroup() override;

  const StackRow* GetStackRow() const override { return &m_stackRow; }
  // --- The stack's hooks and display policy (StackRow), but for the grid and Y axes below.
  void OnAxisSourceCreated(CartesianLineAxisDataSource* source, IPlotDoc* doc,
                           LineAxisRenderAttribute* attribute, bool created) override {
    m_stackRow.OnAxisSourceCreated(source, doc, attribute, created);
  }
  bool ShowsGrid() const override { return m_stackRow.ShowsGrid(); }
  long GetAxisLayoutSubViewID(CartesianAxisType axis) const override {
    return m_stackRow.GetAxisLayoutSubViewID(axis);
  }
  int OverrideYAxis(int axis) const override { return StackRow::OverrideYAxis(axis); }

  // A digital row shows its x-marker crossing as a text instead.
  void DrawXMarkerIntersections(IDraw3DDevice*, const std::list<const IPlotDrawing*>&,
                                IPlotRefreshContext*, Plot2DProbe*, int) override {}
  bool GetFitAllWindow(float& x0, float& x1, float& y0, float& y1) const override;
  // The fit-all limits, and the current view reset to them.
  void ApplyFitAllWindow(ISubViewRenderController* controller) override;
  // A new grid draws no lines and no border (a restored one keeps its own).
  void OnGridSourceCreated(CartesianGridDataSource* source, CartesianGridDescAttribute* attribute,
                           IPlotDoc* doc, bool created) override;
  // No shading above or below the data; left and right of its X range stay.
  void OnRangeMaskSourceCreated(CartesianRangeMaskDataSource* source) override;
  // Never a Y axis; the X axis as a stack shows it.
  bool ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const override;

  // A digital row's read-out: the time in the X axis's unit and the value text in force there.
  bool GetPlotCoordinateText(std::vector<AString>& out, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;
  // Only the text form is offered for digital rows.
  bool GetPlotCoordinateByScreen(std::vector<Value>& out, int x, int y,
                                 const IPlotRefreshContext& view) const override;
  // The text of this row where the x-marker crosses it.
  bool GetXCursorValue(AString& out, const CartesianXMarkerDrawing& xMarker,
                       const IPlotRefreshContext& view) const;
  // A record has data when one of its children has (records asked in turn); other sources
  // when they hold at least the count of points.
  bool HasData(const IPlotDataSource& source, unsigned minCount) const;
  // A record has no points of its own: its row is built again on a view change when one of its
  // children's would be.
  bool NeedsRebuildOnViewChange(const ICurveDataSource& source, int screenWidth) const override;

 private:
  StackRow m_stackRow;

  // The value text in force at normalised X: the literal of the last sample at or before it.
  bool LiteralAt(AString& out, const IDigitalCurveDrawing& digital, double normX) const;
  // The one drawing of the row; null with none or several.
  const ICurveDrawing* GetRowDrawing() const;
  // Whether the test holds for one of the record's direct children.
  bool AnyChild(const DigitalRecordDataSource& record,
                const std::function<bool(const IPlotDataSource&)>& test) const;
};
