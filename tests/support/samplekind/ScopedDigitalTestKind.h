#pragma once
// A digital waveform plot kind for tests (plot type 24): a stack-type manager that owns the
// digital mediator, and a link visitor that gives digital signals and records their digital row
// drawings and analog signals an ordinary curve, each in a row of its own, and shows no legend.
// It is shown in a stacked view; its records collapse and expand through the digital tree-state
// mediator. Installed over the plot-kind table for the lifetime of the object.
#include <memory>
#include <typeinfo>
#include <vector>

#include "digital/IDigitalDisplayTypeManager.h"
#include "stacked/BaseStackedDisplayTypeManager.h"
#include "stacked/StackedDataSourceLinkVisitor.h"

class DigitalCurveMediator;
class DigitalGridDataSource;
class DigitalTreeStateMediator;

class DigitalTestLinkVisitor : public StackedDataSourceLinkVisitor {
 public:
  DigitalTestLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                         DigitalCurveMediator* mediator);
  void VisitCurve(ICurveDataSource& source) override;
  // No legend: a digital plot's legend lists its hierarchy, which these tests do not draw.
  void VisitLegend(ILegendDataSource&) override {}

 private:
  DigitalCurveMediator* m_pDigitalMediator;
};

class DigitalTestDisplayTypeManager : public BaseStackedDisplayTypeManager,
                                      public IDigitalDisplayTypeManager {
 public:
  explicit DigitalTestDisplayTypeManager(IPlotDoc& doc);
  ~DigitalTestDisplayTypeManager() override;

  void Accept(IDisplayTypeManagerVisitor&) override {}
  long GetPlotType() const override { return 24; }
  bool IsCurveReducible(long) const override { return false; }

  // The base's, ITreeStateCoordinator* (the records' tree state) and IXCursorIntersectionValue*
  // (the mediator's face).
  void* GetInterface(const std::type_info& type) override;
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;

  DigitalCurveMediator& GetDigitalMediator() const { return *m_pCurveMediator; }
  // The grid the rows share.
  IPlotDataSource* GetGridDataSource() const override;

 protected:
  void DoCreateStockSources() override;
  BaseStackedCurveMediator* GetStackMediator() const override;

 private:
  std::unique_ptr<DigitalCurveMediator> m_pCurveMediator;
  std::unique_ptr<DigitalTreeStateMediator> m_pTreeStateMediator;
  mutable std::unique_ptr<DigitalGridDataSource> m_pGridDS;
};

// Plot type 24 made by the test kind while the object lives.
class ScopedDigitalTestKind {
 public:
  ScopedDigitalTestKind();
  ~ScopedDigitalTestKind();
  ScopedDigitalTestKind(const ScopedDigitalTestKind&) = delete;
  ScopedDigitalTestKind& operator=(const ScopedDigitalTestKind&) = delete;
};
