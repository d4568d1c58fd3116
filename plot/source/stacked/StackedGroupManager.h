#pragma once
// The stacks of one stack-type mediator (their owner): the groups in creation order (the X-axis
// stack first) and two lookups, by stack id and by sub-view id. A stack's sub-view id is the one
// the data manager keeps for its stack id, so saved cameras find their stacks after a reload.
#include <map>
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class ICurveDrawing;
class IStackOwner;
class CartesianCurveGroup;

class PLOT_API StackedGroupManager {
 public:
  // The plot wrapper's X axis settings that every new stack takes.
  struct XAxisSettings {
    AString m_title = L"X";
    bool m_bTitleSet = false;
    Units::FullUnitType m_unit = Units::knone;
    bool m_bUnitSet = false;
  };

  explicit StackedGroupManager(IStackOwner& owner);
  ~StackedGroupManager();
  StackedGroupManager(const StackedGroupManager&) = delete;
  StackedGroupManager& operator=(const StackedGroupManager&) = delete;

  // The first group; null, reported, without stacks.
  const CartesianCurveGroup* GetXAxisStackGroup() const;
  CartesianCurveGroup* GetXAxisStackGroupForEdit();
  int GetNumStacks() const { return static_cast<int>(m_stackGrpVec.size()); }
  // Creation order, the X-axis stack first.
  std::vector<CartesianCurveGroup*> GetStacks() const;

  bool FindStackByStackID(long stackID, CartesianCurveGroup*& out) const;
  bool FindStackBySubViewID(long subViewID, CartesianCurveGroup*& out) const;
  // The stack of the curve's data source's stack id; false when either is missing.
  bool FindStackOfCurve(long curveDrawingID, CartesianCurveGroup*& out) const;
  bool FindStackOfCurve(const ICurveDrawing& curve, CartesianCurveGroup*& out) const;

  CartesianCurveGroup* CreateStack(long stackID);
  // A found stack must be empty; a created one takes the X axis settings that were set.
  bool FindOrCreateStack(long stackID, const XAxisSettings& settings, CartesianCurveGroup*& out,
                         bool& created);
  void EnsureXAxisStack();
  // Two or more stacks: the curve's stack is deleted; one: the curve leaves it.
  bool RemoveCurve(ICurveDrawing& curve);
  void DeleteStack(long stackID);
  // The X-axis stack brings its group data up to date when they are stale.
  void RefreshXAxisStack();

 private:
  std::vector<std::unique_ptr<CartesianCurveGroup>> m_stackGrpVec;
  std::map<long, CartesianCurveGroup*> m_stackIDStackMap;
  std::map<long, CartesianCurveGroup*> m_subViewIDStackMap;
  IStackOwner& m_owner;
};
