#pragma once
// The parts of one plot kind's display-type manager, in one record: the kind's constructor
// fills it through its one MakeParts, BaseDisplayTypeManager owns it and answers the manager's
// services from it, and its destructor releases it once every drawing is gone. Kinds differ by
// what the record holds (null where a kind has no such part) and by their overrides.
#include <memory>

#include "plot/IPlotDataSource.h"
#include "plot/ITreeStateCoordinator.h"

class BaseCurveMediator;
class BaseDrawingSorter;
class IMultiSelectionPolicy;
class IPlotDataSourceVisitor;
class IPlotPropertyServer;

// The members are destroyed in reverse declaration order, so they are declared in the one order
// in which they may be released, last released first: every part below the mediator keeps a
// pointer to it (the link visitor, the property server, the tree state and the stock sources
// made over it), so the mediator goes last; the sorter and the policy point at nothing.
struct DisplayTypeParts {
  DisplayTypeParts();
  DisplayTypeParts(DisplayTypeParts&&) noexcept;
  DisplayTypeParts& operator=(DisplayTypeParts&&) noexcept;
  ~DisplayTypeParts();

  // Holds the kind's curve groups; also its curve drawing mapper.
  std::unique_ptr<BaseCurveMediator> mediator;
  // Null: the drawings keep their order.
  std::unique_ptr<BaseDrawingSorter> sorter;
  // Null: every drawing is selected alone.
  std::unique_ptr<IMultiSelectionPolicy> multiSelectionPolicy;
  // The state of the records (collapsed or expanded) over the mediator; digital plots only.
  std::unique_ptr<ITreeStateCoordinator> treeState;
  // Makes the drawings of a linked source. Null: nothing is linked.
  std::unique_ptr<IPlotDataSourceVisitor> linkVisitor;
  // The plot-wide property server; null where the kind has none.
  std::unique_ptr<IPlotPropertyServer> displayTypeProperty;
  // Stock sources the kind makes over the mediator when the stock sources are created: where
  // the x-markers cross the curves, and the grid the rows of a digital plot share.
  std::unique_ptr<IPlotDataSource> xMarkerIntersectionSource;
  std::unique_ptr<IPlotDataSource> gridSource;

  // Whether a curve drawing leaves the mediator only as it is destroyed: the stack-type plots'
  // rows check that each curve leaves once, so the manager does not take it out beforehand.
  bool curvesLeaveMediatorAsDestroyed = false;
};
