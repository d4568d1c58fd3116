#pragma once
// The property server of one axis of a rectangular plot (the X axis or a Y axis), owned by the
// axis drawing. It edits the axis's LineAxisRenderAttribute on the "Axis" and "Scaling" tabs.
#include "plot/CPlotPropertyServer.h"
#include "plot/PlotApi.h"

class CartesianLineAxisDataSource;
class ICurveGroup;

class PLOT_API CCartesianAxisProperty : public CPlotPropertyServer {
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

  // The owner name, a colon and the axis source's name.
  AString GetDisplayName() const override;
  using CPlotPropertyServer::GetProps;
  // Not yet: the rows of both tabs and their application come with the «rectangular plot
  // servers»; until then the tabs list nothing.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // "Axis", then "Scaling".
  int CollectTabTypes(std::vector<int>& tabTypes) override;

  bool IsXAxis() const { return m_isXAxis; }
  bool GetShowInfinityRows() const { return m_showInfinityRows; }
  bool GetShowScalingMenu() const { return m_showScalingMenu; }
  CartesianLineAxisDataSource* GetAxisDataSource() const { return m_pAxisDataSource; }
  // The curve group of the axis drawing, asked at construction.
  const ICurveGroup* GetCurveGroup() const { return m_pCurveGroup; }
  const AString& GetWindowWidthRowName() const { return m_windowWidthRowName; }

 private:
  CartesianLineAxisDataSource* m_pAxisDataSource;
  const ICurveGroup* m_pCurveGroup;
  bool m_isXAxis;
  bool m_showInfinityRows;
  bool m_showScalingMenu;
  AString m_windowWidthRowName;
};
