/*
 * Answers the curve group it was constructed with, read-only or for edit; it keeps a plain pointer
 * and never deletes the group.
 */
#include "cartesian/BaseCartesianCurveGroupDrawing.h"

#include "plot/ICartesianCurveGroup.h"

BaseCartesianCurveGroupDrawing::BaseCartesianCurveGroupDrawing(ICartesianCurveGroup* group)
    : m_pCurveGroup(group) {}

BaseCartesianCurveGroupDrawing::~BaseCartesianCurveGroupDrawing() = default;

const ICurveGroup* BaseCartesianCurveGroupDrawing::GetCurveGroup() const { return m_pCurveGroup; }

ICurveGroup* BaseCartesianCurveGroupDrawing::GetCurveGroupForEdit() { return m_pCurveGroup; }
