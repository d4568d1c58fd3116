/*
 * Turns the polar chart's grid and circle axis sources into drawings while sources are linked.
 * Both visits hand Link a factory for the drawing. The factory asks the derived class for the
 * source's curve group and passes it to a virtual create method, so a derived visitor can replace
 * either drawing.
 */
#include "polar/CBasePolarDataSourceLinkVisitor.h"

#include <bit>
#include <cstdint>

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/IPlotDoc.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "polar/PolarCircleAxisDrawing.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarGridDataSource.h"
#include "polar/PolarGridDrawing.h"

// The float 30 has the bits 0x41F00000, so this is the next float above it, about 30.0000019.
const float CBasePolarDataSourceLinkVisitor::kCurveDepth = std::bit_cast<float>(0x41F00001u);

CBasePolarDataSourceLinkVisitor::CBasePolarDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, ICurveMediator* mediator)
    : BaseDataSourceLinkVisitor(doc, manipulator, mediator, kCurveDepth, 100.0f) {}

CBasePolarDataSourceLinkVisitor::~CBasePolarDataSourceLinkVisitor() = default;

std::unique_ptr<IPlotDrawing> CBasePolarDataSourceLinkVisitor::CreateGridDrawing(
    PolarGridDataSource& source, PolarCurveGroup& group, IPlotDoc& doc) {
  return std::make_unique<PolarGridDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                            source, kGridDepth, &doc, &group);
}

std::unique_ptr<IPlotDrawing> CBasePolarDataSourceLinkVisitor::CreateCircleAxisDrawing(
    PolarCircleAxisDataSource& source, PolarCurveGroup& group, IPlotDoc& doc) {
  return std::make_unique<PolarCircleAxisDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                                  source, kCircleAxisDepth, &doc, &group);
}

void CBasePolarDataSourceLinkVisitor::VisitPolarGrid(PolarGridDataSource& source) {
  Link(source, [&]() -> std::unique_ptr<IPlotDrawing> {
    PolarCurveGroup* group = GetPolarCurveGroupForSource(source);
    // The create method takes the group by reference, so a null group has to end here; the factory
    // then yields no drawing.
    if (!KX_ASSERT_TEXT(group != nullptr, "0")) return nullptr;
    return CreateGridDrawing(source, *group, GetPlotDoc());
  });
}

void CBasePolarDataSourceLinkVisitor::VisitPolarCircleAxis(PolarCircleAxisDataSource& source) {
  // The group is looked up inside the factory, so the lookup happens when Link calls for a
  // drawing.
  Link(source, [&]() -> std::unique_ptr<IPlotDrawing> {
    PolarCurveGroup* group = GetPolarCurveGroupForSource(source);
    if (!KX_ASSERT_TEXT(group != nullptr, "0")) return nullptr;
    return CreateCircleAxisDrawing(source, *group, GetPlotDoc());
  });
}
