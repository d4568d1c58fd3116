#pragma once
// The stage source of the overlay over the full waveforms of a transient eye plot: the curves
// shown there (their eye timing decides where each unit interval begins) and the mediator that
// reaches the eye group and the full-signal view window. The curve set is not saved.
#include <algorithm>
#include <memory>
#include <vector>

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

  // Each curve once, in the order the curves joined.
  void AddCurve(const ICurveDataSource* source) {
    if (std::find(m_curves.begin(), m_curves.end(), source) == m_curves.end())
      m_curves.push_back(source);
  }
  void RemoveCurve(const ICurveDataSource* source) { std::erase(m_curves, source); }
  const std::vector<const ICurveDataSource*>& GetCurves() const { return m_curves; }
  ICurveMediator* GetMediator() const { return m_pMediator; }
  IPlotDoc* GetDoc() const { return m_pDoc; }

 private:
  IPlotDoc* m_pDoc;
  std::vector<const ICurveDataSource*> m_curves;
  ICurveMediator* m_pMediator;
};
