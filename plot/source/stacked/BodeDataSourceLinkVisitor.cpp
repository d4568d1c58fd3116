/*
 * Turns one curve source into a pair of drawings and decides in which half a stock source is
 * shown. The role tags in the document link the steps: they are written here for curve and
 * scroller drawings and read back by the mediator, while stock sources must already carry theirs
 * when they get here.
 */
#include "stacked/BodeDataSourceLinkVisitor.h"

#include "kxcore/diag/Assert.h"
#include "plot/CurveDrawing.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "stacked/BodeCurveGroup.h"
#include "stacked/BodeCurveMediator.h"
#include "stacked/BodeSubplotTag.h"

BodeDataSourceLinkVisitor::BodeDataSourceLinkVisitor(IPlotDoc& doc,
                                                     ISourceVisitorManipulator& manipulator,
                                                     BodeCurveMediator* mediator)
    : BaseCartesianDataSourceLinkVisitor(doc, manipulator, mediator, mediator),
      m_pBodeMediator(mediator) {}

BodeDataSourceLinkVisitor::~BodeDataSourceLinkVisitor() = default;

void BodeDataSourceLinkVisitor::VisitCurve(ICurveDataSource& source) {
  // A single existing drawing makes the source count as done, so a repeated visit adds no second
  // pair.
  if (GetManipulator().HasDrawingForSource(source)) return;
  if (!KX_ASSERT(m_pBodeMediator && "a Bode curve belongs to the Bode mediator")) return;
  IPlotDoc& doc = GetPlotDoc();
  std::unique_ptr<CurveDrawing> halves[2];
  const int roles[2] = {BodeSubplotTag::kMagnitude, BodeSubplotTag::kPhase};
  BodeCurveGroup* groups[2] = {m_pBodeMediator->GetMagnitudeGroup(),
                               m_pBodeMediator->GetPhaseGroup()};
  for (int i = 0; i < 2; ++i) {
    // The sub-plot kind, 2 or 3, goes into the id lookup, which keeps the two drawings of one
    // source apart. Both halves must exist.
    halves[i] = std::make_unique<CurveDrawing>(
        doc.GetDrawingIDForSource(source, groups[i]->GetSubPlotKind()), m_pBodeMediator, groups[i],
        &source, GetDepthMin(), &doc);
  }
  for (int i = 0; i < 2; ++i) {
    // Tag first: AddCurveDrawing routes by the tag and ignores a drawing without one.
    BodeSubplotTag::Tag(doc, halves[i]->GetDrawingID(), roles[i]);
    m_pBodeMediator->AddCurveDrawing(*halves[i]);
  }
  // Ownership moves last, as the pointers in halves are null afterwards.
  for (auto& half : halves) GetManipulator().AddDrawingForSource(std::move(half));
}

ICurveGroup* BodeDataSourceLinkVisitor::GetCurveGroupForSource(const IPlotDataSource& source) {
  if (m_pBodeMediator == nullptr) return nullptr;
  bool magnitude = false, phase = false;
  BodeSubplotTag::Read(GetPlotDoc(), source.GetID(), magnitude, phase);
  if (!magnitude && !phase) {
    KX_FAIL("A Bode stock source carries its half's role tag");
    return nullptr;
  }
  return magnitude ? m_pBodeMediator->GetMagnitudeGroup() : m_pBodeMediator->GetPhaseGroup();
}

std::unique_ptr<IPlotDrawing> BodeDataSourceLinkVisitor::CreateHorizScrollerDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  std::unique_ptr<IPlotDrawing> scroller =
      BaseCartesianDataSourceLinkVisitor::CreateHorizScrollerDrawing(source, doc);
  if (scroller) BodeSubplotTag::Tag(doc, scroller->GetDrawingID(), BodeSubplotTag::kPhase);
  return scroller;
}
