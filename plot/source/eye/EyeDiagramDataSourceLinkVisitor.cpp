/*
 * Turns the data sources of an eye diagram into drawings and ties each one to the eye sub-plot or
 * the full-waveform sub-plot. A visit first asks the manipulator whether the source already has a
 * drawing, then builds one with an ID from the document and passes it to Register, which tags it,
 * enters it with the mediator if it is a curve and gives it to the manipulator. The sub-plot tags
 * live in the document's attribute server, and group lookups read them back from there. The curve
 * groups belong to the mediator and are only borrowed here. Whether the plot is statistical
 * decides on the scroller and on hover highlighting in the legends.
 */
#include "eye/EyeDiagramDataSourceLinkVisitor.h"

#include "cartesian/BaseCartesianXMarkerMediator.h"
#include "eye/EyeCurveDrawing.h"
#include "eye/EyeDiagramCartesianCurveGroup.h"
#include "eye/EyeDiagramCompositePMFCurveDrawing.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/EyeDiagramHistogramDrawing.h"
#include "eye/EyeDiagramMaskDrawing.h"
#include "eye/EyeDiagramPMFCurveDrawing.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/IEyeCurveGroupHolder.h"
#include "eyedata/EyeDiagramCompositePMFDataSource.h"
#include "eyedata/EyeHistogramDataSource.h"
#include "eyedata/EyeMaskDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/BaseCartesianPlotDataSource.h"
#include "plot/BaseEyeDiagramDataSource.h"
#include "plot/CurveDrawing.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveMediator.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotType.h"
#include "tables/CBaseLegendDrawing.h"
#include "tables/ICurveLegend.h"

// Both casts give null for a null mediator or one lacking the interface, so m_pGroups may be null
// and is tested before each use.
EyeDiagramDataSourceLinkVisitor::EyeDiagramDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, ICurveMediator* mediator)
    : BaseCartesianDataSourceLinkVisitor(doc, manipulator, mediator,
                                         dynamic_cast<BaseCartesianXMarkerMediator*>(mediator)),
      m_pGroups(dynamic_cast<IEyeCurveGroupHolder*>(mediator)) {}

EyeDiagramDataSourceLinkVisitor::~EyeDiagramDataSourceLinkVisitor() = default;

EyeDiagramEyeCurveGroup* EyeDiagramDataSourceLinkVisitor::GetEyeGroup() const {
  return m_pGroups != nullptr ? m_pGroups->GetEyeCurveGroup() : nullptr;
}

// A document without an owner counts as not statistical, so it can get a scroller and its legends
// don't highlight on hover.
bool EyeDiagramDataSourceLinkVisitor::IsStatisticalPlot() const {
  const IPlotOwner* owner = GetPlotDoc().GetPlotOwner();
  return owner != nullptr && owner->GetPlotType() == kPTPMFEyeDiagramPlot;
}

void EyeDiagramDataSourceLinkVisitor::Register(std::unique_ptr<IPlotDrawing> drawing, int subPlot,
                                               bool asCurve) {
  // The tag must be written before AddCurveDrawing, because the mediator finds a drawing's group
  // by its sub-plot tag.
  SetEyeSubPlot(GetPlotDoc().GetDocAttribServer(), drawing->GetDrawingID(), subPlot);
  if (asCurve && GetMediator() != nullptr)
    if (auto* curve = dynamic_cast<ICurveDrawing*>(drawing.get()))
      GetMediator()->AddCurveDrawing(*curve);
  // Ownership passes to the manipulator here, so this stays last: the steps above still use the
  // drawing.
  GetManipulator().AddDrawingForSource(std::move(drawing));
}

void EyeDiagramDataSourceLinkVisitor::VisitCurve(ICurveDataSource& source) {
  // One check covers both drawings below. Testing again between them could find the eye drawing
  // just registered and skip the waveform one.
  if (GetManipulator().HasDrawingForSource(source)) return;
  IPlotDoc& doc = GetPlotDoc();
  // One source yields two drawings, so the sub-view code goes into each ID request to tell them
  // apart.
  Register(std::make_unique<EyeCurveDrawing>(
               doc.GetDrawingIDForSource(source, GetEyeSubViewCode(kEyeSubPlotEye)), GetMediator(),
               GetEyeGroup(), &source, kCloudDepth, kLineDepth, &doc),
           kEyeSubPlotEye, true);
  // Null without a group holder or on a plot that has no full-waveform group; the second drawing
  // is still created and tagged, with a null group.
  EyeDiagramCartesianCurveGroup* full =
      m_pGroups != nullptr ? m_pGroups->GetCartesianCurveGroup() : nullptr;
  Register(std::make_unique<CurveDrawing>(
               doc.GetDrawingIDForSource(source, GetEyeSubViewCode(kEyeSubPlotCartesian)),
               GetMediator(), full, &source, kLineDepth, &doc),
           kEyeSubPlotCartesian, true);
}

void EyeDiagramDataSourceLinkVisitor::VisitOther(IPlotDataSource& source) {
  // Eye sources dispatch back to the Visit method of their own type through AcceptEye. This test
  // comes first, so a source that is also Cartesian takes the eye path; one that is neither
  // asserts and gets no drawing.
  if (auto* eye = dynamic_cast<BaseEyeDiagramDataSource*>(&source)) {
    eye->AcceptEye(*this);
    return;
  }
  if (dynamic_cast<BaseCartesianPlotDataSource*>(&source) != nullptr) {
    BaseCartesianDataSourceVisitor::VisitOther(source);
    return;
  }
  KX_ASSERT_TEXT(false, "0");
}

ICurveGroup* EyeDiagramDataSourceLinkVisitor::GetCurveGroupForSource(
    const IPlotDataSource& source) {
  if (m_pGroups == nullptr) return nullptr;
  // The tag is looked up under the source's own ID, whereas Register writes it under a drawing's
  // ID. A source tagged with neither sub-plot asserts and yields null.
  switch (GetEyeSubPlot(GetPlotDoc().GetDocAttribServer(), source.GetID())) {
    case kEyeSubPlotEye:
      return m_pGroups->GetEyeCurveGroup();
    case kEyeSubPlotCartesian:
      return m_pGroups->GetCartesianCurveGroup();
    default:
      KX_ASSERT_TEXT(false, "0");
      return nullptr;
  }
}

void EyeDiagramDataSourceLinkVisitor::ValidateLegendBinding(IPlotDrawing& legend) {
  BaseCartesianDataSourceLinkVisitor::ValidateLegendBinding(legend);
  if (auto* drawing = dynamic_cast<ICurveLegend*>(&legend))
    drawing->SetHighlightCurveOnHover(IsStatisticalPlot());
}

void EyeDiagramDataSourceLinkVisitor::OnMarkerLegendDrawingCreated(IPlotDrawing* drawing) {
  if (auto* legend = dynamic_cast<CBaseLegendDrawing*>(drawing))
    legend->SetHighlightOnHover(IsStatisticalPlot());
}

void EyeDiagramDataSourceLinkVisitor::OnDeltaMarkerLegendDrawingCreated(IPlotDrawing* drawing) {
  OnMarkerLegendDrawingCreated(drawing);
}

// The scroller pans the full waveform: a statistical eye has none, so it gets no scroller.
std::unique_ptr<IPlotDrawing> EyeDiagramDataSourceLinkVisitor::CreateHorizScrollerDrawing(
    BaseCartesianPlotDataSource& source, IPlotDoc& doc) {
  if (IsStatisticalPlot()) return nullptr;
  std::unique_ptr<IPlotDrawing> scroller =
      BaseCartesianDataSourceLinkVisitor::CreateHorizScrollerDrawing(source, doc);
  // The scroller doesn't pass through Register, so it is tagged here; the base may also return
  // null.
  if (scroller)
    SetEyeSubPlot(doc.GetDocAttribServer(), scroller->GetDrawingID(), kEyeSubPlotCartesian);
  return scroller;
}

void EyeDiagramDataSourceLinkVisitor::VisitCompositePMF(EyeDiagramCompositePMFDataSource& source) {
  if (GetManipulator().HasDrawingForSource(source)) return;
  IPlotDoc& doc = GetPlotDoc();
  // Registered with asCurve false, so unlike the PMF curve it is never added to the mediator's
  // curves here.
  Register(std::make_unique<EyeDiagramCompositePMFCurveDrawing>(
               doc.GetDrawingIDForSource(source, GetEyeSubViewCode(kEyeSubPlotEye)), GetMediator(),
               GetEyeGroup(), &source, kCloudDepth, &doc),
           kEyeSubPlotEye, false);
}

void EyeDiagramDataSourceLinkVisitor::VisitPMF(EyeDiagramPMFDataSource& source) {
  if (GetManipulator().HasDrawingForSource(source)) return;
  IPlotDoc& doc = GetPlotDoc();
  Register(std::make_unique<EyeDiagramPMFCurveDrawing>(
               doc.GetDrawingIDForSource(source, GetEyeSubViewCode(kEyeSubPlotEye)), GetMediator(),
               GetEyeGroup(), &source, kCloudDepth, kLineDepth, &doc),
           kEyeSubPlotEye, true);
}

void EyeDiagramDataSourceLinkVisitor::VisitHistogram(EyeHistogramDataSource& source) {
  if (GetManipulator().HasDrawingForSource(source)) return;
  IPlotDoc& doc = GetPlotDoc();
  // The ID is requested with id::invalidID instead of a sub-view code, as this source has a single
  // drawing; the tag alone places it in the eye sub-plot.
  Register(
      std::make_unique<EyeDiagramHistogramDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                                   GetEyeGroup(), &source, kHistogramDepth, &doc),
      kEyeSubPlotEye, false);
}

void EyeDiagramDataSourceLinkVisitor::VisitMask(EyeMaskDataSource& source) {
  if (GetManipulator().HasDrawingForSource(source)) return;
  IPlotDoc& doc = GetPlotDoc();
  Register(std::make_unique<EyeDiagramMaskDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                                   GetEyeGroup(), &source, kMaskDepth, &doc),
           kEyeSubPlotEye, false);
}
