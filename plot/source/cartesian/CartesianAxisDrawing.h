#pragma once
// The base of the X and Y axis drawings of a Cartesian curve group: the axis data source it
// shows, the group's default view window as its extent, the axis title as its name, the plot's
// checks on edited axis settings, the two attributes it draws from, and a probe on its line,
// ticks and texts that selects the whole axis. An axis runs one way, across (the X axis) or up
// (a Y axis): what it draws and measures on its side is that way's part
// (cartesian/CartesianAxisParts.h), whichever plot's axis the drawing is.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "cartesian/BaseCartesianGraphDrawing.h"
#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/ICartesianAxisLayoutDrawing.h"
#include "kxscene/font/VKIFont.h"
#include "mfc/core/CRect.h"
#include "plot/BasePlotDrawing.h"
#include "plot/PlotApi.h"

class CartesianAxisLayoutAttribute;
class ConstellationAxisPositioner;
class CartesianLineAxisDataSource;
class IPlotPropServerFactory;
class LineAxisRenderAttribute;
class Plot2DProbe;
class vgl_DrawFun;
enum class CartesianAxisRun;

class PLOT_API CartesianAxisDrawing : public BasePlotDrawing,
                                      public BaseCartesianGraphDrawing,
                                      public ICartesianAxisLayoutDrawing {
 public:
  // Probe-record part ids: tick marks and the line, labels and the title.
  static constexpr long kLinePart = 1;
  static constexpr long kTextPart = 2;
  // Tick lengths in drawing units (0..10000 across the view).
  static constexpr float kMajorTickLength = 150.0f;
  // The pixels kept between a label drawn inside the grid and the frame or the other axis's
  // line.
  static constexpr long kLabelClearance = 2;
  static constexpr float kMinorTickLength = 75.0f;

  ~CartesianAxisDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override;
  // "X Axis" or "Y Axis".
  AString GetTypeName() const override;

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  // None: the axis is drawn in the view's own space.
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  // Axis settings go through the plot's axis checks; any other attribute is refused.
  bool IsAttributeValid(const IPlotAttribute* attribute) const override;
  IPlotDoc* GetPlotDoc() const override { return BasePlotDrawing::GetPlotDoc(); }
  using BasePlotDrawing::Draw;
  // The line with its ticks, then the labels and the title on the axis's side.
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;

  // --- ICartesianDrawing: visited as the X axis or as a Y axis.
  void Accept(ICartesianDrawingVisitor& visitor) const override;
  using BaseCartesianGraphDrawing::Accept;

  // --- IProbeHitProvider: a line, tick, label or title hit selects the whole axis; a Y axis
  // answers within the clip of the group's sub-view only.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;

  // --- ICartesianAxisLayoutDrawing
  // The source's axis; AXIS_X (the X axis) or AXIS_Y1 (a Y axis) without a source.
  CartesianAxisType GetAxisType() const override;
  // As the axis's part measures its strip (cartesian/CartesianAxisParts.h).
  bool GetRequiredLayoutSize(IDraw3DDevice* device, const IPlotRefreshContext& view, int& size,
                             int& labelWidth, int& overhang) override;
  bool GetLabelsInGrid(IPlotRefreshContext& view, const RECT& grid, const RECT& strip,
                       RECT& labels) const override;
  const ICartesianAxisValueService* GetAxisValueService() const override;

  // Whether the axis runs across (the X axis) rather than up (a Y axis).
  bool IsHorizontal() const { return m_horizontal; }
  // Whether a Y axis's line runs through the X axis's origin with the X axis through Y's zero
  // (a constellation plot, and always a Nyquist plot's imaginary axis): where both stand inside
  // the grid the X axis labels the origin alone.
  virtual bool CrossesXAxisAtOrigin() const;

  CartesianLineAxisDataSource* GetAxisDataSource() const { return m_pAxisDataSource; }
  // Where the axis line lies across the axis in drawing units, for the drawing's layout
  // attribute in the view.
  float GetAxisPosition(IPlotRefreshContext* context) const;
  // The same for the grid and the axis strip given (logical units).
  virtual float GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                                  const RECT& strip) const = 0;

  // A text the axis drew, a tick label or its title, with its box in device pixels (y up).
  struct DrawnText {
    AString text;
    RECT box{0, 0, 0, 0};
    bool title = false;
  };
  // The texts of the axis's last paint in the view, in drawing order; none before one.
  std::vector<DrawnText> GetDrawnTexts(long viewID) const;

 protected:
  // The X axis when `horizontal`, else a Y axis. The property server (a CCartesianAxisProperty,
  // with the X-axis flag set for the X axis) comes from the factory's X- or Y-axis operation
  // when a factory is given and there is a document, else from the installed maker. It is made
  // here, once the drawing is an axis drawing: makers find the axis source through this class.
  CartesianAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                       IPlotDoc* doc, ICartesianCurveGroup* group, bool horizontal,
                       IPlotPropServerFactory* factory);

  // Adds the labels of the visible range's ends v0..v1 to the major values (in order) when the
  // grid has room for them: extent is the grid's pixel length along the axis; an end needs more
  // than `needed` pixels to its nearest major, and without majors the start needs an extent of
  // at least startNeeded and the end one of at least `needed`.
  static void AddRangeEndLabels(std::vector<double>& majors, std::vector<AString>& labels,
                                double v0, double v1, const std::vector<AString>& endLabels,
                                double extent, double needed, double startNeeded);
  // What an axis draws from in one opaque pass: the group, source and attributes, the axis
  // rectangle in pixels, the view's probe (emptied) and the group's view window.
  struct DrawSetup {
    ICartesianCurveGroup* group = nullptr;
    CartesianLineAxisDataSource* source = nullptr;
    vgl_DrawFun* df = nullptr;
    const LineAxisRenderAttribute* lara = nullptr;
    const CartesianAxisLayoutAttribute* cala = nullptr;
    CRect axisPixels;
    Plot2DProbe* probe = nullptr;
    float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
  };
  // False when there is nothing to draw: not the opaque pass, something missing, or an axis
  // rectangle thinner than 6 pixels across or shorter than 5 along (`horizontal` says which way
  // the axis runs).
  bool BeginDraw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass,
                 bool horizontal, DrawSetup& setup);
  // The axis line from (ax, ay) to (bx, by) in drawing units, with the ticks of the visible
  // range v0..v1 pointing along (dx, dy) times their length.
  struct AxisLine {
    float ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f;
    float dx = 0.0f, dy = 0.0f;
    float v0 = 0.0f, v1 = 1.0f;
  };
  // Draws the line with its minor and major ticks, within `clip` when given; the line and the
  // ticks join the probe's line part.
  void DrawLineAndTicks(IDraw3DDevice* device, IPlotRefreshContext* context, const DrawSetup& setup,
                        const std::vector<double>& minors, const std::vector<double>& majors,
                        const AxisLine& line, const RECT* clip);
  // What an axis measures its layout strip with in the view: the attribute's plain font, the
  // plot's scale and the group's ticks with their labels.
  struct LayoutTicks {
    VKIFont font;
    double scale = 1.0;
    CartesianAxisDrawUtil::AxisTicks ticks;
  };
  // Empties the strip's three measures and reads what they are measured with; nothing without
  // the attribute or the group.
  std::optional<LayoutTicks> BeginLayoutSize(IDraw3DDevice* device, const IPlotRefreshContext& view,
                                             const LineAxisRenderAttribute* attribute, int& size,
                                             int& labelWidth, int& overhang) const;
  // The axis type of the source; `fallback` without one.
  CartesianAxisType GetSourceAxisType(CartesianAxisType fallback) const;
  // The axis's render attribute in the view; null without one.
  const LineAxisRenderAttribute* GetRenderAttribute(const IPlotRefreshContext& context) const;
  // The drawing's layout attribute in the view; null without one.
  const CartesianAxisLayoutAttribute* GetLayoutAttribute(const IPlotRefreshContext* context) const;
  // The labels' and title's font: the attribute's, highlighted while the axis is selected; the
  // draw function takes the font's colour.
  VKIFont MakeLabelFont(IDraw3DDevice* device, const DrawSetup& setup) const;
  // `position` (drawing units across the axis) moved onto the data origin by the positioner's
  // operation for this axis in a constellation plot; unchanged in any other plot or without a
  // group.
  float FollowConstellationOrigin(IPlotRefreshContext& context, const RECT& grid, float position,
                                  bool (ConstellationAxisPositioner::*place)(float&) const) const;
  // A text drawn in the view: its box joins the view's drawn texts, and the pixels its glyphs
  // drew (`ink`) the probe's texts, as a press answers on what is drawn only.
  void AddDrawnText(const IPlotRefreshContext& context, Plot2DProbe& probe, const AString& text,
                    const RECT& box, const RECT& ink, bool title = false);

 private:
  template <CartesianAxisRun>
  friend class CartesianAxisPart;

  CartesianLineAxisDataSource* m_pAxisDataSource;
  bool m_horizontal;
  std::map<long, std::vector<DrawnText>> m_drawnTexts;
};
