#pragma once
// The property server of one axis of a rectangular plot (the X axis or a Y axis), owned by the
// axis drawing. It edits the axis's LineAxisRenderAttribute on the "Axis" and "Scaling" tabs.
#include <cstddef>
#include <functional>
#include <memory>

#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class CartesianLineAxisDataSource;
class ICartesianCurveGroup;
class ICurveGroup;
class IPlotRefreshContext;
class LineAxisRenderAttribute;

class PLOT_API CCartesianAxisProperty : public CPlotPropertyServer {
 public:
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

  using CPlotPropertyServer::GetProps;
  // The rows of the tab asked for, after bringing the manual fields not in force up to date.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;
  // Both tabs' rows: "Axis", then "Scaling".
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // Units first, so that the numbers of the batch read in the new unit; then each row, then the
  // moving window. Each aspect changed is recorded on the axis in the change record.
  bool ApplyToAttributeOfTabWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                        const Props& props, CPlotVelmarCommandInfo* record,
                                        long ownerID, int tabType) override;
  // The axis's own attribute (made when missing), for edit.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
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
  LineAxisRenderAttribute* GetAttributeForEdit();
  const IPlotRefreshContext* GetActiveView() const;
  const ICartesianCurveGroup* GetCartesianGroup() const;
  // Copies the axis's current automatic state into the manual fields not in force.
  void RefreshManualFields(LineAxisRenderAttribute& attribute);
  // A copy of the axis's attribute with its manual fields refreshed, for listing; null without
  // an axis.
  std::unique_ptr<LineAxisRenderAttribute> ShownAttribute();
  // SI: the stored width while a moving window is on and the width is finite, else the width
  // visible now.
  double GetDefaultWindowWidth(const LineAxisRenderAttribute& attribute) const;
  void ListAxisTab(PropList& list, const LineAxisRenderAttribute& attribute, bool listAll);
  void ListScalingTab(PropList& list, const LineAxisRenderAttribute& attribute, bool listAll);
  bool ApplyWindowRows(LineAxisRenderAttribute& attribute, const Props& props,
                       const std::function<void(std::size_t)>& record);

  CartesianLineAxisDataSource* m_pAxisDataSource;
  const ICurveGroup* m_pCurveGroup;
  bool m_isXAxis;
  bool m_showInfinityRows;
  bool m_showScalingMenu;
  AString m_windowWidthRowName;
};
