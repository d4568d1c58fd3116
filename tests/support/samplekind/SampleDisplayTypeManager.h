#pragma once
// The sample plot kind's display-type manager, built on the engine's bases: a sorter, a
// selection policy, a curve mediator and a link visitor of its own, made in that order.
#include <map>
#include <memory>

#include "engine/BaseDisplayTypeManager.h"

class PlotAttributeServer;
class SampleCurveMediator;
class SampleDrawingSorter;
class SampleLinkVisitor;
class SampleMultiSelectionPolicy;

class SampleDisplayTypeManager : public BaseDisplayTypeManager {
 public:
  SampleDisplayTypeManager(IPlotDoc& doc, int plotType);
  ~SampleDisplayTypeManager() override;

  void SortDrawings(std::list<const IPlotDrawing*>& drawings,
                    const IPlotDrawing* front) const override;
  void Accept(IDisplayTypeManagerVisitor&) override {}
  long GetPlotType() const override { return m_plotType; }
  // Not reducible unless set: the curve is then reduced along X alone, as a rectangular plot's.
  bool IsCurveReducible(long) const override { return m_reducible; }
  void SetReducible(bool reducible) { m_reducible = reducible; }
  // The mediator maps curves to drawings and answers the coordinate service.
  const ICurveDrawingMapper* GetCurveDrawingMapper() const override;
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long curveDrawingID) const override;
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                 long curveDrawingID,
                                 const IPlotRefreshContext& view) const override;
  const ICurveDrawing* FindCurveDrawing(long id) const override;
  ICurveDrawing* FindCurveDrawingForEdit(long id) override;
  IPlotDataSourceVisitor& GetLinkVisitor() override;
  const IMultiSelectionPolicy& GetMultiSelectionPolicy() const override;
  const ICurveMediator* GetCurveMediator() const override;
  ICurveMediator* GetCurveMediatorForEdit() override;
  ICurveMediator* GetCurveContainerForEdit() override;

  SampleCurveMediator& GetSampleMediator() const { return *m_mediator; }
  // A kind's own mediator to hand out as the curve container in the sample's place; null
  // gives the sample's back.
  void SetCurveContainer(ICurveMediator* container) { m_pContainer = container; }
  // Drawings the document was told about as they left it.
  int m_removedDrawings = 0;
  int m_unlinkNotices = 0;

 protected:
  void DoCreateStockSources() override;
  void OnUnlinkDataSource(const IPlotDataSource& source) override;
  void OnRemoveDrawing(const IPlotDrawing& drawing) override;
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;

 private:
  int m_plotType;
  std::unique_ptr<SampleDrawingSorter> m_sorter;
  std::unique_ptr<SampleMultiSelectionPolicy> m_policy;
  std::unique_ptr<SampleCurveMediator> m_mediator;
  std::unique_ptr<SampleLinkVisitor> m_linkVisitor;
  ICurveMediator* m_pContainer = nullptr;
  bool m_reducible = false;
  // Per view id: the view attributes of the sub-view (its layout).
  std::map<long, std::unique_ptr<PlotAttributeServer>> m_viewAttrServers;
};
