#pragma once
// The base of the display-type managers of the contour plots (plot types 7, Cartesian contour,
// and 8, Smith contour): one contour mediator, a link visitor, a drawing sorter and a
// multi-selection policy that the derived kind makes in its set-up. Contour plots are not
// visited (Accept calls no visit, so every display-type visitor keeps its first answer), keep
// no legend and reduce no data.
#include <memory>
#include <vector>

#include "engine/MediatorDisplayTypeManager.h"
#include "plot/PlotApi.h"

class CContourMediator;
class IMultiSelectionPolicy;
class BaseDrawingSorter;

// Instantiated in the source, where the mediator is complete.
extern template class MediatorDisplayTypeManager<CContourMediator>;

class PLOT_API CContourDisplayTypeManager : public MediatorDisplayTypeManager<CContourMediator> {
 public:
  CContourDisplayTypeManager(IPlotDoc& doc, int plotType);
  // The drawings go first (curve drawings leave the mediator), then the mediator, the link
  // visitor, the policy and the sorter.
  ~CContourDisplayTypeManager() override;

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return m_nPlotType; }
  bool SupportsDataReduction() const override { return false; }
  // Whether the owner's two texts of the curve's trace agree, ignoring case.
  bool IsCurveReducible(long curveSourceID) const override;

  // --- The kind's parts; before the kind made them: no sorting, nothing linked, every
  // drawing selected alone.
  void SortDrawings(std::list<const IPlotDrawing*>& drawings,
                    const IPlotDrawing* front) const override;
  IPlotDataSourceVisitor& GetLinkVisitor() override;
  const IMultiSelectionPolicy& GetMultiSelectionPolicy() const override;

  // --- IPlotCoordinate: the mediator's answers (through the base); the read-out is Cartesian for
  // plot type 7 and the Smith chart's otherwise.
  int GetCoordinateKind() const override;

  const CContourMediator* GetMediator() const { return m_mediator.get(); }
  CContourMediator* GetMediatorForEdit() { return m_mediator.get(); }
  // The mediator's graph sub-view; id::invalidID without a mediator.
  long GetGraphSubViewID() const;

 protected:
  void SetMediator(std::unique_ptr<CContourMediator> mediator);
  void SetLinkVisitor(std::unique_ptr<IPlotDataSourceVisitor> visitor);
  void SetMultiSelectionPolicy(std::unique_ptr<IMultiSelectionPolicy> policy);
  void SetDrawingSorter(std::unique_ptr<BaseDrawingSorter> sorter);

  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;

 private:
  // The mediator answers the coordinate services.
  const IPlotCoordinate* GetCoordinateSource() const override;

  int m_nPlotType;
};
