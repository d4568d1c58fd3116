/*
 * Creates the drawings that tie a digital plot's sources to its rows and legend. VisitCurve gives
 * a source its stack id and group, picks a drawing class from the kind of data, and registers the
 * result with the mediator and then with the manipulator, which takes ownership. The legend path
 * builds the digital legend and configures it through ValidateLegendBinding. The mediator may be
 * null, and the steps that call it are then skipped.
 */
#include "digital/DigitalDataSourceLinkVisitor.h"

#include "datamodel/ILegendDataSource.h"
#include "digital/DigitalCurveDrawing.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/DigitalDisplayTypeManager.h"
#include "digital/DigitalRecordDrawing.h"
#include "digital/DigitalTreeStateMediator.h"
#include "kxcore/id/Ids.h"
#include "kxpost/column/Column.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "tables/CDigitalLegendDrawing.h"

namespace {

enum class DigitalRowKind { kRecord, kSignal, kAnalog };

// The record test comes first, so a record's Y column is not looked at. A source without a Y
// column counts as analog.
DigitalRowKind RowKindOf(const ICurveDataSource& source) {
  if (dynamic_cast<const DigitalRecordDataSource*>(&source) != nullptr)
    return DigitalRowKind::kRecord;
  const Column* y = source.GetYColumn();
  const val::ParameterType type = y != nullptr ? y->GetParameterType() : val::kUnknownParam;
  if (type == val::kIntParam || type == val::kCharParam || type == val::kEnumParam)
    return DigitalRowKind::kSignal;
  return DigitalRowKind::kAnalog;
}

}  // namespace

DigitalDataSourceLinkVisitor::DigitalDataSourceLinkVisitor(IPlotDoc& doc,
                                                           DigitalDisplayTypeManager& manager,
                                                           DigitalCurveMediator* mediator)
    : StackedDataSourceLinkVisitor(doc, manager, mediator),
      m_manager(manager),
      m_pDigitalMediator(mediator) {}

DigitalDataSourceLinkVisitor::~DigitalDataSourceLinkVisitor() = default;

void DigitalDataSourceLinkVisitor::VisitCurve(ICurveDataSource& source) {
  // Makes a repeated visit harmless: a source that has its drawing gets no second row.
  if (GetManipulator().HasDrawingForSource(source)) return;
  AssignOwnStackID(source);
  ICurveGroup* group = GetCurveGroupForSource(source);
  if (group == nullptr) return;
  IPlotDoc& doc = GetPlotDoc();
  const long id = doc.GetDrawingIDForSource(source, id::invalidID);
  const DigitalRowKind kind = RowKindOf(source);
  std::unique_ptr<CurveDrawing> curve;
  switch (kind) {
    case DigitalRowKind::kRecord:
      curve = std::make_unique<DigitalRecordDrawing>(id, &source, m_pDigitalMediator, group,
                                                     GetDepthMin(), &doc);
      break;
    case DigitalRowKind::kSignal:
      curve = std::make_unique<DigitalCurveDrawing>(id, &source, m_pDigitalMediator, group,
                                                    GetDepthMin(), &doc);
      break;
    case DigitalRowKind::kAnalog:
      curve = std::make_unique<CurveDrawing>(id, m_pDigitalMediator, group, &source, GetDepthMin(),
                                             &doc);
      break;
  }
  // The switch covers every row kind, so curve is set here. Only a record keeps the legend flag it
  // was constructed with.
  if (kind != DigitalRowKind::kRecord) curve->SetLegendFlag(false);
  // Must precede the next call, which moves the drawing out of curve and leaves the pointer null.
  if (m_pDigitalMediator != nullptr) m_pDigitalMediator->AddCurveDrawing(*curve);
  GetManipulator().AddDrawingForSource(std::move(curve));
  // Done last, when the row's drawing is registered, so that a signal added under a collapsed
  // record does not stay visible.
  if (DigitalTreeStateMediator* tree = m_manager.GetDigitalTreeStateMediator())
    tree->HideRowBelowCollapsedRecord(source.GetID());
}

std::unique_ptr<IPlotDrawing> DigitalDataSourceLinkVisitor::CreateLegendDrawing(
    ILegendDataSource& source, IPlotDoc& doc) {
  auto legend = std::make_unique<CDigitalLegendDrawing>(
      doc.GetDrawingIDForSource(source, 0), &source, &doc, m_manager.GetTreeStateMediator(),
      m_pDigitalMediator != nullptr ? &m_pDigitalMediator->GetRowScrollCoordinator() : nullptr);
  ValidateLegendBinding(*legend);
  return legend;
}

// The base configuration runs first and the margin is set on top of it. Only the vertical part
// changes, since the current margin is read, edited and written back. A legend without a source or
// an editable attribute keeps just the base configuration.
void DigitalDataSourceLinkVisitor::ValidateLegendBinding(IPlotDrawing& legend) {
  StackedDataSourceLinkVisitor::ValidateLegendBinding(legend);
  const IPlotDataSource* source = legend.GetDataSource();
  if (source == nullptr) return;
  bool created = false;
  LegendRenderAttribute* attribute = nullptr;
  if (!GetPlotDoc().GetDocAttribServer().GetAttribForEdit(created, &attribute, source->GetID()) ||
      attribute == nullptr)
    return;
  CTableRenderAttribute& table = attribute->GetTableAttributeForEdit();
  CSize margin = table.GetMargin();
  margin.cy = kLegendVerticalMargin;
  table.SetMargin(margin);
}
