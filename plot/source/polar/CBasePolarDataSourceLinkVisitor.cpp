#include "polar/CBasePolarDataSourceLinkVisitor.h"

#include <bit>
#include <cstdint>

#include "kxcore/diag/Assert.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarGridDataSource.h"

const float CBasePolarDataSourceLinkVisitor::kCurveDepth = std::bit_cast<float>(0x41F00001u);

CBasePolarDataSourceLinkVisitor::CBasePolarDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, ICurveMediator* mediator)
    : BaseDataSourceLinkVisitor(doc, manipulator, mediator, kCurveDepth, 100.0f) {}

CBasePolarDataSourceLinkVisitor::~CBasePolarDataSourceLinkVisitor() = default;

// Not yet: the grid and circle-axis drawings («polar charts drawn»); until then the chart's
// stock sources stay without a drawing.
std::unique_ptr<IPlotDrawing> CBasePolarDataSourceLinkVisitor::CreateGridDrawing(
    PolarGridDataSource&, PolarCurveGroup&, IPlotDoc&) {
  return nullptr;
}

std::unique_ptr<IPlotDrawing> CBasePolarDataSourceLinkVisitor::CreateCircleAxisDrawing(
    PolarCircleAxisDataSource&, PolarCurveGroup&, IPlotDoc&) {
  return nullptr;
}

void CBasePolarDataSourceLinkVisitor::VisitPolarGrid(PolarGridDataSource& source) {
  Link(source, [&]() -> std::unique_ptr<IPlotDrawing> {
    PolarCurveGroup* group = GetPolarCurveGroupForSource(source);
    if (!KX_ASSERT_TEXT(group != nullptr, "0")) return nullptr;
    return CreateGridDrawing(source, *group, GetPlotDoc());
  });
}

void CBasePolarDataSourceLinkVisitor::VisitPolarCircleAxis(PolarCircleAxisDataSource& source) {
  Link(source, [&]() -> std::unique_ptr<IPlotDrawing> {
    PolarCurveGroup* group = GetPolarCurveGroupForSource(source);
    if (!KX_ASSERT_TEXT(group != nullptr, "0")) return nullptr;
    return CreateCircleAxisDrawing(source, *group, GetPlotDoc());
  });
}
