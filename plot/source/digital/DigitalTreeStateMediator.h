#pragma once
// Expands and collapses the records of a digital waveform plot. The state is the data manager's
// (saved with the plot); this turns a change of it into row visibility in every view: a
// collapsed record keeps its own row and hides every row below it, an expanded one shows its
// signals and child records, and the children of those child records that are expanded.
#include <set>
#include <vector>

#include "plot/ITreeStateCoordinator.h"
#include "plot/PlotApi.h"

class DigitalCurveMediator;
class IPlotDoc;

class PLOT_API DigitalTreeStateMediator : public ITreeStateCoordinator {
 public:
  // Neither the document nor the mediator is owned.
  DigitalTreeStateMediator(IPlotDoc* doc, DigitalCurveMediator* mediator);
  ~DigitalTreeStateMediator() override;

  // --- ITreeStateCoordinator
  bool IsRecordExpanded(long id) const override;
  void ExpandRecord(long id) override;
  void CollapseRecord(long id) override;

  // The stack ids of the rows that hold the drawings of the curve data sources; a source
  // without a row is reported and skipped.
  std::set<long> GetStackIDs(const std::vector<long>& sourceIDs) const;
  // Whether a record above the item (a curve data source) is collapsed.
  bool IsBelowCollapsedRecord(long sourceID) const;
  // Hides the row of an item just linked below a collapsed record in every view, as collapsing
  // that record did: an item added later, or added again after a reload, starts hidden.
  void HideRowBelowCollapsedRecord(long sourceID);

 private:
  // Hides every drawing of those stacks in every view.
  void HideRows(const std::set<long>& stackIDs);

  IPlotDoc* m_pDoc;
  DigitalCurveMediator* m_pCurveMediator;
};
