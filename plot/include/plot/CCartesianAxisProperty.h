#pragma once
// The property server of one axis of a rectangular plot (the X axis or a Y axis), owned by the
// axis drawing. It edits the axis's LineAxisRenderAttribute on the "Axis" and "Scaling" tabs.
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotApi.h"

class CartesianLineAxisDataSource;
class ICurveGroup;
class IPlotDoc;
class IPlotDrawing;

// Not yet: the tabs' rows and their application come with property editing
// («rectangular plot servers»); until then the server is made, owned and named, and lists no tab.
class PLOT_API CCartesianAxisProperty : public IPlotPropertyServer {
 public:
  // "Axis" and "Scaling".
  static constexpr int kAxisTab = 45102;
  static constexpr int kScalingTab = 45122;

  // A Y axis: the X-axis flag is cleared. The switches list the infinity rows and the scaling
  // menu.
  CCartesianAxisProperty(IPlotDoc* doc, CartesianLineAxisDataSource* source,
                         const IPlotDrawing* axisDrawing, bool showInfinityRows = true,
                         bool showScalingMenu = true);
  // The X axis: the X-axis flag is set.
  CCartesianAxisProperty(IPlotDoc* doc, CartesianLineAxisDataSource* source,
                         const IPlotDrawing* axisDrawing, bool isXAxis, bool showInfinityRows,
                         bool showScalingMenu);
  ~CCartesianAxisProperty() override;
  CCartesianAxisProperty(const CCartesianAxisProperty&) = delete;
  CCartesianAxisProperty& operator=(const CCartesianAxisProperty&) = delete;

  // The owner name, a colon and the axis source's name.
  AString GetDisplayName() const override;
  int AppendPropServerInfo(PropServerTabs& servers) override;

  bool IsXAxis() const { return m_isXAxis; }
  bool GetShowInfinityRows() const { return m_showInfinityRows; }
  bool GetShowScalingMenu() const { return m_showScalingMenu; }
  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  CartesianLineAxisDataSource* GetAxisDataSource() const { return m_pAxisDataSource; }
  const IPlotDrawing* GetDrawing() const { return m_pDrawing; }
  // The curve group of the axis drawing, asked at construction.
  const ICurveGroup* GetCurveGroup() const { return m_pCurveGroup; }
  const AString& GetWindowWidthRowName() const { return m_windowWidthRowName; }

 private:
  IPlotDoc* m_pDoc;
  CartesianLineAxisDataSource* m_pAxisDataSource;
  const IPlotDrawing* m_pDrawing;
  const ICurveGroup* m_pCurveGroup;
  bool m_isXAxis;
  bool m_showInfinityRows;
  bool m_showScalingMenu;
  AString m_windowWidthRowName;
};
