/*
 * Makes the drawing for each kind of data source. A visit wraps its factory in a lambda and passes
 * it to Link, which runs it only for a source without a drawing and registers the result. The two
 * legend factories depend on makers held in static slots shared by all visitors, so the makers
 * must be installed before legends are linked. Curve drawings are also announced to the mediator,
 * and a curve legend has its dock mode checked before it is registered.
 */
#include "engine/BaseDataSourceLinkVisitor.h"

#include <set>

#include "datamodel/ILegendDataSource.h"
#include "datamodel/INoteDataSource.h"
#include "datamodel/IPlotHeaderDataSource.h"
#include "engine/CDeltaMarkerDrawing.h"
#include "engine/CMarkerDrawing.h"
#include "engine/ISourceVisitorManipulator.h"
#include "engine/IStageDataSource.h"
#include "engine/NoteDrawing.h"
#include "engine/PlotHeaderDrawing.h"
#include "engine/TraceCharacteristicsDrawing.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/CurveDrawing.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveMediator.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "tracechardata/ITraceCharacteristicsDataSource.h"

// The first depth is computed from the parameters, not the members, because m_firstDepth is
// declared before the depth members and so is initialized first. A range of 2 to 12 gives a first
// depth of 3.
BaseDataSourceLinkVisitor::BaseDataSourceLinkVisitor(IPlotDoc& doc,
                                                     ISourceVisitorManipulator& manipulator,
                                                     ICurveMediator* mediator, float depthMin,
                                                     float depthMax)
    : m_doc(doc),
      m_pMediator(mediator),
      m_manipulator(manipulator),
      m_firstDepth(depthMin + (depthMax - depthMin) * 0.1f),
      m_depthMin(depthMin),
      m_depthMax(depthMax) {}

BaseDataSourceLinkVisitor::~BaseDataSourceLinkVisitor() = default;

// --- Visits

void BaseDataSourceLinkVisitor::VisitTraceCharacteristics(ITraceCharacteristicsDataSource& source) {
  // Link calls the lambda before it returns, if at all, so capturing the source by reference is
  // enough here and in the other visits.
  Link(source, [&] { return CreateTraceCharacteristicsDrawing(source, m_doc); });
}

void BaseDataSourceLinkVisitor::VisitHeader(IPlotHeaderDataSource& source) {
  Link(source, [&] { return CreateHeaderDrawing(source, m_doc); });
}

void BaseDataSourceLinkVisitor::VisitMarkerLegend(IMarkerLegendDataSource& source) {
  Link(source, [&] { return CreateMarkerLegendDrawing(source, m_doc); });
}

void BaseDataSourceLinkVisitor::VisitDeltaMarker(IDeltaMarkerDataSource& source) {
  Link(source, [&] { return CreateDeltaMarkerDrawing(source, m_doc); });
}

void BaseDataSourceLinkVisitor::VisitMarker(IMarkerDataSource& source) {
  Link(source, [&] { return CreateMarkerDrawing(source, m_doc); });
}

void BaseDataSourceLinkVisitor::VisitLegend(ILegendDataSource& source) {
  Link(source, [&] { return CreateLegendDrawing(source, m_doc); });
}

void BaseDataSourceLinkVisitor::VisitCurve(ICurveDataSource& source) {
  Link(source, [&] { return CreateCurveDrawing(source, m_doc); });
}

void BaseDataSourceLinkVisitor::VisitStage(IStageDataSource& source) {
  // Link needs the source as an IPlotDataSource, while the factory needs the stage interface; the
  // cast gives the first view of the same object. A stage source that is no data source stays
  // unlinked.
  auto* plotSource = dynamic_cast<IPlotDataSource*>(&source);
  if (!KX_ASSERT(plotSource && "a stage source is a data source")) return;
  Link(*plotSource, [&] { return CreateStageDrawing(source, m_doc); });
}

void BaseDataSourceLinkVisitor::VisitNote(INoteDataSource& source) {
  Link(source, [&] { return CreateNoteDrawing(source, m_doc); });
}

// --- Factories

std::unique_ptr<IPlotDrawing> BaseDataSourceLinkVisitor::CreateTraceCharacteristicsDrawing(
    ITraceCharacteristicsDataSource& source, IPlotDoc& doc) {
  return std::make_unique<TraceCharacteristicsDrawing>(
      doc.GetDrawingIDForSource(source, id::invalidID), &source, &doc);
}

std::unique_ptr<IPlotDrawing> BaseDataSourceLinkVisitor::CreateDeltaMarkerDrawing(
    IDeltaMarkerDataSource& source, IPlotDoc& doc) {
  return std::make_unique<CDeltaMarkerDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                               &source, &doc);
}

std::unique_ptr<IPlotDrawing> BaseDataSourceLinkVisitor::CreateMarkerDrawing(
    IMarkerDataSource& source, IPlotDoc& doc) {
  // The mediator serves as the marker's coordinate only if it implements IPlotCoordinate. A null
  // mediator, or one of another kind, makes the cast yield null, and the marker is created with a
  // null coordinate.
  return std::make_unique<CMarkerDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                          m_firstDepth, &source,
                                          dynamic_cast<const IPlotCoordinate*>(m_pMediator), &doc);
}

namespace {
// A function-local static, so the slot is ready even for an installer that runs while another
// unit's statics are being initialized. It holds null until a maker is installed.
BaseDataSourceLinkVisitor::MarkerLegendDrawingMaker& InstalledMarkerLegendMaker() {
  static BaseDataSourceLinkVisitor::MarkerLegendDrawingMaker maker = nullptr;
  return maker;
}
}  // namespace

// Replaces any earlier maker, and null removes it. Drawings already made are not affected.
void BaseDataSourceLinkVisitor::SetMarkerLegendDrawingMaker(MarkerLegendDrawingMaker maker) {
  InstalledMarkerLegendMaker() = maker;
}

// Calls one of the two hooks even when no drawing was made, so an override has to accept null. The
// hook runs before Link registers the drawing.
std::unique_ptr<IPlotDrawing> BaseDataSourceLinkVisitor::CreateMarkerLegendDrawing(
    IMarkerLegendDataSource& source, IPlotDoc& doc) {
  const MarkerLegendDrawingMaker maker = InstalledMarkerLegendMaker();
  std::unique_ptr<IPlotDrawing> drawing = maker ? maker(source, doc) : nullptr;
  if (source.IsDeltaMarkerLegend())
    OnDeltaMarkerLegendDrawingCreated(drawing.get());
  else
    OnMarkerLegendDrawingCreated(drawing.get());
  return drawing;
}

std::unique_ptr<IPlotDrawing> BaseDataSourceLinkVisitor::CreateHeaderDrawing(
    IPlotHeaderDataSource& source, IPlotDoc& doc) {
  return std::make_unique<PlotHeaderDrawing>(doc.GetDrawingIDForSource(source, 0), &source, &doc);
}

namespace {
// The curve legend's slot, kept apart from the marker legend's because the two makers take
// different source types.
BaseDataSourceLinkVisitor::LegendDrawingMaker& InstalledLegendMaker() {
  static BaseDataSourceLinkVisitor::LegendDrawingMaker maker = nullptr;
  return maker;
}
}  // namespace

void BaseDataSourceLinkVisitor::SetLegendDrawingMaker(LegendDrawingMaker maker) {
  InstalledLegendMaker() = maker;
}

// Unlike the marker legend factory, this one runs its follow-up step only on a drawing that
// exists, since ValidateLegendBinding takes a reference.
std::unique_ptr<IPlotDrawing> BaseDataSourceLinkVisitor::CreateLegendDrawing(
    ILegendDataSource& source, IPlotDoc& doc) {
  const LegendDrawingMaker maker = InstalledLegendMaker();
  if (!maker) return nullptr;
  std::unique_ptr<IPlotDrawing> legend = maker(source, doc);
  if (legend) ValidateLegendBinding(*legend);
  return legend;
}

std::unique_ptr<IPlotDrawing> BaseDataSourceLinkVisitor::CreateCurveDrawing(
    ICurveDataSource& source, IPlotDoc& doc) {
  // The group comes from the derived visitor. Without one no drawing is made, and the mediator
  // hears nothing of the curve.
  ICurveGroup* group = GetCurveGroupForSource(source);
  if (!KX_ASSERT(group && "a curve belongs to a curve group")) return nullptr;
  // Constellation plots (type 6) get their curve drawings from the Cartesian link visitor.
  auto curve = std::make_unique<CurveDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                              m_pMediator, group, &source, m_depthMin, &doc);
  // The mediator gets a reference while the caller gets the ownership. The drawing's address does
  // not change when the unique_ptr is moved on to the registry.
  if (m_pMediator) m_pMediator->AddCurveDrawing(*curve);
  return curve;
}

// The source chooses the drawing's type itself. A null result is reported by the assertion and
// passed on, and Link then registers nothing.
std::unique_ptr<IPlotDrawing> BaseDataSourceLinkVisitor::CreateStageDrawing(
    IStageDataSource& source, IPlotDoc& doc) {
  std::unique_ptr<IPlotDrawing> drawing = source.CreateStageDrawing(doc);
  KX_ASSERT(drawing && "a stage source makes its own drawing");
  return drawing;
}

std::unique_ptr<IPlotDrawing> BaseDataSourceLinkVisitor::CreateNoteDrawing(INoteDataSource& source,
                                                                           IPlotDoc& doc) {
  return std::make_unique<NoteDrawing>(doc.GetDrawingIDForSource(source, id::invalidID), &source,
                                       &doc);
}

// --- Hooks

void BaseDataSourceLinkVisitor::ValidateLegendBinding(IPlotDrawing& legend) {
  // Each missing piece ends the check and leaves the dock mode as it is; the legend drawing itself
  // is still returned and linked.
  const IDisplayTypeManager* manager = m_doc.GetDisplayTypeManager();
  if (!KX_ASSERT(manager && "a legend is made for a plot with a display-type manager")) return;
  const IPlotDataSource* source = legend.GetDataSource();
  if (!KX_ASSERT(source && "a legend drawing shows its legend source")) return;
  std::set<int> disallowed;
  manager->GetDisallowedLegendDockModes(disallowed);
  bool created = false;
  LegendRenderAttribute* attribute = nullptr;
  // The attribute is looked up by the id of the legend's source, not by that of its drawing. The
  // created flag is required by the call and not used.
  if (!m_doc.GetDocAttribServer().GetAttribForEdit(created, &attribute, source->GetID()) ||
      !attribute)
    return;
  // If modes 1 and 2 are disallowed and the default is 0, a legend docked at 2 moves to 0 and one
  // docked at 3 stays. The default itself is not tested against the set.
  if (disallowed.count(attribute->GetDockMode()))
    attribute->SetDockMode(manager->GetDefaultLegendDockMode());
}

// Empty so that a plot kind overrides it only when it needs the drawing; the argument is null when
// no maker is installed or the maker made nothing.
void BaseDataSourceLinkVisitor::OnMarkerLegendDrawingCreated(IPlotDrawing*) {}

// Called instead of the marker legend hook, never in addition to it, for a source that reports
// delta; null is possible here too.
void BaseDataSourceLinkVisitor::OnDeltaMarkerLegendDrawingCreated(IPlotDrawing*) {}
