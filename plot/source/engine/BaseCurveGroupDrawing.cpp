/*
 * Stores the curve group its constructor is given; destruction is defaulted.
 */
#include "plot/BaseCurveGroupDrawing.h"

BaseCurveGroupDrawing::BaseCurveGroupDrawing(ICurveGroup* group) : m_pCurveGroup(group) {}

BaseCurveGroupDrawing::~BaseCurveGroupDrawing() = default;
