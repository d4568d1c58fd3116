#pragma once
// The stock source of the one grid a digital waveform plot draws over all its rows, kept under
// "Digital::Grid". It holds no data: whether lines and border show, and their look, are the
// Cartesian grid settings kept for its id, which the ordinary grid pages edit.
#include <memory>

#include "engine/IStageDataSource.h"
#include "plot/BasePlotDataSource.h"
#include "plot/PlotApi.h"

class DigitalCurveMediator;
class IPlotDoc;

class PLOT_API DigitalGridDataSource : public IStageDataSource, public BasePlotDataSource {
 public:
  // Neither the document nor the mediator is owned.
  DigitalGridDataSource(long id, IPlotDoc* doc, DigitalCurveMediator* mediator);
  ~DigitalGridDataSource() override;

  // --- IStageDataSource: below the curves.
  int GetStageKind() const override { return 0; }
  std::unique_ptr<IPlotDrawing> CreateStageDrawing(IPlotDoc& doc) override;

  AString GetItemName() const override { return GetName(); }
  void Accept(IPlotDataSourceVisitor& visitor) override;

  IPlotDoc* GetDoc() const { return m_pDoc; }
  DigitalCurveMediator* GetMediator() const { return m_pMediator; }

 private:
  IPlotDoc* m_pDoc;
  DigitalCurveMediator* m_pMediator;
};
