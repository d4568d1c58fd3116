#pragma once
// The stage source of the overlay over the full waveforms of a transient eye plot: the curves
// shown there (their eye timing decides where each unit interval begins) and the mediator that
// reaches the eye group and the full-signal view window. The curve set is not saved.
#include <memory>
#include <set>

#include "engine/IStageDataSource.h"
#include "plot/BasePlotDataSource.h"
#include "plot/PlotApi.h"

class ICurveDataSource;
class ICurveMediator;
class IPlotDoc;

class PLOT_API FullSignalOverlayDataSource : public IStageDataSource, public BasePlotDataSource {
 public:
  // Neither the document nor the mediator is owned.
  FullSignalOverlayDataSource(long id, IPlotDoc* doc, ICurveMediator* mediator);
  ~FullSignalOverlayDataSource() override;

  int GetStageKind() const override { return 1; }
  std::unique_ptr<IPlotDrawing> CreateStageDrawing(IPlotDoc& doc) override;
  AString GetItemName() const override { return GetName(); }
  void Accept(IPlotDataSourceVisitor& visitor) override;

  void AddCurve(const ICurveDataSource* source) { m_curves.insert(source); }
  void RemoveCurve(const ICurveDataSource* source) { m_curves.erase(source); }
  const std::set<const ICurveDataSource*>& GetCurves() const { return m_curves; }
  ICurveMediator* GetMediator() const { return m_pMediator; }
  IPlotDoc* GetDoc() const { return m_pDoc; }

 private:
  IPlotDoc* m_pDoc;
  std::set<const ICurveDataSource*> m_curves;
  ICurveMediator* m_pMediator;
};
