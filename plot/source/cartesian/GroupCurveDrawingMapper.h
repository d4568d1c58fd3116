#pragma once
// The curve-definition map of a mediator that keeps its curves in curve groups, each group
// answering to one curve definition: a source's definitions are those of the groups showing it,
// a drawing's that of the first group holding it, and a source's drawing under a definition is
// found in the groups of that definition. The mediator lists its groups.
#include <vector>

#include "plot/ICurveDrawingMapper.h"
#include "plot/PlotApi.h"

class ICurveGroup;

class PLOT_API GroupCurveDrawingMapper : public ICurveDrawingMapper {
 public:
  unsigned GetCurveDefinitions(std::vector<long>& out, long curveSourceID) const override;
  long CheckCurve(long curveDrawingID) const override;
  long GetCurveDrawingID(long curveSourceID, long curveDefinition) const override;
  // The group that shows the source under the definition, or null.
  const ICurveGroup* GetCurveGroup(long curveSourceID, long curveDefinition) const;

 protected:
  struct DefinedGroup {
    long definition;
    const ICurveGroup* group;
    // Whether GetCurveDrawingID searches the group whatever definition it is asked for.
    bool anyDefinition = false;
  };
  // The groups in the order they are searched, with their definitions; none null.
  virtual std::vector<DefinedGroup> GetDefinedGroups() const = 0;
};
