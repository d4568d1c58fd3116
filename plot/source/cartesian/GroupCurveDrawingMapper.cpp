/*
 * Answers curve-definition queries by walking the list that GetDefinedGroups returns on each call,
 * keeping no state of its own. GetCurveDrawingID goes through GetCurveGroup to find the group,
 * then asks that group again for the source's drawing. Where one result is wanted, list order
 * decides, since the first match wins.
 */
#include "cartesian/GroupCurveDrawingMapper.h"

#include <algorithm>

#include "kxcore/id/Ids.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveGroup.h"

unsigned GroupCurveDrawingMapper::GetCurveDefinitions(std::vector<long>& out,
                                                      long curveSourceID) const {
  out.clear();
  for (const DefinedGroup& entry : GetDefinedGroups()) {
    if (entry.group->GetCurveDrawingForSource(curveSourceID) == nullptr) continue;
    // Several groups may carry one definition, so it is listed once, at its first position.
    if (std::find(out.begin(), out.end(), entry.definition) == out.end())
      out.push_back(entry.definition);
  }
  return static_cast<unsigned>(out.size());
}

long GroupCurveDrawingMapper::CheckCurve(long curveDrawingID) const {
  for (const DefinedGroup& entry : GetDefinedGroups())
    if (entry.group->GetCurveDrawing(curveDrawingID) != nullptr) return entry.definition;
  return kNoCurveDefinition;
}

long GroupCurveDrawingMapper::GetCurveDrawingID(long curveSourceID, long curveDefinition) const {
  const ICurveGroup* group = GetCurveGroup(curveSourceID, curveDefinition);
  const ICurveDrawing* curve = group ? group->GetCurveDrawingForSource(curveSourceID) : nullptr;
  return curve ? curve->GetDrawingID() : id::invalidID;
}

const ICurveGroup* GroupCurveDrawingMapper::GetCurveGroup(long curveSourceID,
                                                          long curveDefinition) const {
  for (const DefinedGroup& entry : GetDefinedGroups()) {
    // An anyDefinition group is tried whatever was asked for, so listed first it wins over a later
    // exact match.
    if (!entry.anyDefinition && entry.definition != curveDefinition) continue;
    if (entry.group->GetCurveDrawingForSource(curveSourceID) != nullptr) return entry.group;
  }
  return nullptr;
}
