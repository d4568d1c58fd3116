#pragma once
// The base of the display-type managers of the contour plots (plot types 7, Cartesian contour,
// and 8, Smith contour): one contour mediator, a link visitor, a drawing sorter and a
// multi-selection policy that the derived kind makes in its set-up. Contour plots are not
// visited (Accept calls no visit, so every display-type visitor keeps its first answer), keep
// no legend and reduce no data.
#include <memory>
#include <vector>

#include "engine/BaseDisplayTypeManager.h"
#include "plot/PlotApi.h"

class CContourMediator;
class IMultiSelectionPolicy;
class BaseDrawingSorter;

class PLOT_API CContourDisplayTypeManager : public BaseDisplayTypeManager {
 public:
  CContourDisplayTypeManager(IPlotDoc& doc, int plotType);
  // The drawings go first (curve drawings leave the mediator), then the mediator, the link
  // visitor, the policy and the sorter.
  ~CContourDisplayTypeManager() override;

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return m_nPlotType; }
  // The mediator sees the command first, then the drawings.
  bool BroadcastToDrawings(IVelmarCommand* command) override;
  bool SynchronizeTraceStates(IVelmarCommand* command) override;
  bool SupportsDataReduction() const override { return false; }
  // The base's rule, for a curve of a known trace only.
  bool IsCurveReducible(long curveSourceID) const override;

  // --- IPlotDrawingSorter: the kind's sorter.
  void SortDrawings(std::list<const IPlotDrawing*>& drawings,
                    const IPlotDrawing* front) const override;

  // --- BaseDisplayTypeManager: the kind's parts
  const ICurveDrawingMapper* GetCurveDrawingMapper() const override;
  IPlotDataSourceVisitor& GetLinkVisitor() override;
  const IMultiSelectionPolicy& GetMultiSelectionPolicy() const override;
  const ICurveMediator* GetCurveMediator() const override;
  ICurveMediator* GetCurveMediatorForEdit() override;
  const ICurveMediator* GetCurveContainer() const override;
  ICurveMediator* GetCurveContainerForEdit() override;

  // --- IPlotCoordinate: the mediator's answers (through the base); the read-out is Cartesian for
  // plot type 7 and the Smith chart's otherwise.
  int GetCoordinateKind() const override;

  const CContourMediator* GetMediator() const { return m_pMediator.get(); }
  CContourMediator* GetMediatorForEdit() { return m_pMediator.get(); }
  // The mediator's graph sub-view; id::invalidID without a mediator.
  long GetGraphSubViewID() const;

 protected:
  void SetMediator(std::unique_ptr<CContourMediator> mediator);
  void SetLinkVisitor(std::unique_ptr<IPlotDataSourceVisitor> visitor);
  void SetMultiSelectionPolicy(std::unique_ptr<IMultiSelectionPolicy> policy);
  void SetDrawingSorter(std::unique_ptr<BaseDrawingSorter> sorter);

  // A curve drawing that leaves the document leaves the mediator.
  void OnRemoveDrawing(const IPlotDrawing& drawing) override;
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;

 private:
  // The mediator answers the coordinate services.
  const IPlotCoordinate* GetCoordinateSource() const override;

  int m_nPlotType;
  std::unique_ptr<CContourMediator> m_pMediator;
  std::unique_ptr<IPlotDataSourceVisitor> m_pLinkVisitor;
  std::unique_ptr<IMultiSelectionPolicy> m_pMultiSelectionPolicy;
  std::unique_ptr<BaseDrawingSorter> m_pDrawingSorter;
};
