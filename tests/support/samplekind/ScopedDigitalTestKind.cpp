/*
 * Splits curves by signal kind as sources are linked: the visitor builds the digital drawings
 * itself and hands other curves to its base. The manager owns the curve mediator, which the
 * visitor and the tree-state mediator are given as a raw pointer, so it is built before them and
 * the sources are unlinked before it goes. Two factory functions in a constant table make the
 * manager and its stacked view, and the scoped object puts that table in place for type 24.
 */
#include "support/samplekind/ScopedDigitalTestKind.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "digital/DigitalCurveDrawing.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/DigitalGridDataSource.h"
#include "digital/DigitalRecordDrawing.h"
#include "digital/DigitalTreeStateMediator.h"
#include "engine/PlotKinds.h"
#include "kxcore/id/Ids.h"
#include "kxpost/column/Column.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/IStackedRows.h"
#include "plot/ITreeStateCoordinator.h"
#include "plot/IXCursorIntersectionValue.h"
#include "plot/PlotAttributeServer.h"
#include "plot/StackedView.h"
#include "stacked/StackRow.h"
#include "stacked/StackedUtil.h"

DigitalTestLinkVisitor::DigitalTestLinkVisitor(IPlotDoc& doc,
                                               ISourceVisitorManipulator& manipulator,
                                               DigitalCurveMediator* mediator)
    : StackedDataSourceLinkVisitor(doc, manipulator, mediator), m_pDigitalMediator(mediator) {}

void DigitalTestLinkVisitor::VisitCurve(ICurveDataSource& source) {
  const bool record = dynamic_cast<DigitalRecordDataSource*>(&source) != nullptr;
  const Column* y = source.GetYColumn();
  // A source with no Y column gets the unknown type, so unless it is a record it takes the base's
  // curve path.
  const val::ParameterType type = y != nullptr ? y->GetParameterType() : val::kUnknownParam;
  const bool digital =
      record || type == val::kIntParam || type == val::kCharParam || type == val::kEnumParam;
  if (!digital) {
    StackedDataSourceLinkVisitor::VisitCurve(source);
    return;
  }
  // A source that already has a drawing is left alone, so visiting it twice adds no second digital
  // drawing.
  if (GetManipulator().HasDrawingForSource(source)) return;
  IPlotDoc& doc = GetPlotDoc();
  const long xAxisStackID =
      m_pDigitalMediator != nullptr ? m_pDigitalMediator->GetXAxisGroupStackID() : id::invalidID;
  StackedUtil::GetOrAssignStackID(doc, source.GetID(), xAxisStackID, doc.GetDocIDServer());
  ICurveGroup* group = m_pDigitalMediator->GetGroupForDataSource(source, true);
  // Without a group no drawing is made, but the stack ID requested above is not taken back here.
  if (group == nullptr) return;
  const long id = doc.GetDrawingIDForSource(source, id::invalidID);
  std::unique_ptr<CurveDrawing> curve;
  if (record)
    curve = std::make_unique<DigitalRecordDrawing>(id, &source, m_pDigitalMediator, group,
                                                   GetDepthMin(), &doc);
  else
    curve = std::make_unique<DigitalCurveDrawing>(id, &source, m_pDigitalMediator, group,
                                                  GetDepthMin(), &doc);
  curve->SetLegendFlag(false);
  // The mediator must be told first: the next call moves the pointer away, after which curve is
  // null and can't be dereferenced.
  m_pDigitalMediator->AddCurveDrawing(*curve);
  GetManipulator().AddDrawingForSource(std::move(curve));
}

DigitalTestDisplayTypeManager::DigitalTestDisplayTypeManager(IPlotDoc& doc)
    : BaseStackedDisplayTypeManager(doc) {
  m_pCurveMediator = std::make_unique<DigitalCurveMediator>(this, this, &doc);
  GetPartsForEdit()->linkVisitor =
      std::make_unique<DigitalTestLinkVisitor>(doc, *this, m_pCurveMediator.get());
  m_pTreeStateMediator = std::make_unique<DigitalTreeStateMediator>(&doc, m_pCurveMediator.get());
}

DigitalTestDisplayTypeManager::~DigitalTestDisplayTypeManager() {
  // Unlinking comes first because the drawings were built with a pointer to the mediator. It also
  // has to happen in this destructor: by the time the base's runs, this class's members are gone
  // and its overrides are no longer called.
  UnlinkAllDataSources();
  m_pCurveMediator.reset();
}

void* DigitalTestDisplayTypeManager::GetInterface(const std::type_info& type) {
  DigitalCurveMediator* mediator = m_pCurveMediator.get();
  // The cast to the interface comes before the conversion to void*, since a base subobject may sit
  // at another address than the whole object. A caller has to cast the result back to exactly the
  // pointer type it asked with.
  if (type == typeid(ITreeStateCoordinator*))
    return static_cast<ITreeStateCoordinator*>(m_pTreeStateMediator.get());
  if (type == typeid(IXCursorIntersectionValue*))
    return static_cast<IXCursorIntersectionValue*>(mediator);
  return BaseStackedDisplayTypeManager::GetInterface(type);
}

bool DigitalTestDisplayTypeManager::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                                          const IPlotRefreshContext& view,
                                                          bool allowOutside) const {
  return m_pCurveMediator->GetPlotCoordinateText(texts, x, y, view, allowOutside);
}

IPlotDataSource* DigitalTestDisplayTypeManager::GetGridDataSource() const {
  // Made on first request, so that plots that never edit it keep their source ids.
  if (!m_pGridDS) {
    // The member is mutable so that this const getter can fill it. The stock-source ID is
    // requested only here, and later calls return the same object.
    IPlotDoc& doc = GetPlotDoc();
    m_pGridDS = std::make_unique<DigitalGridDataSource>(doc.GetIDForStockSource(L"Digital::Grid"),
                                                        &doc, m_pCurveMediator.get());
  }
  return m_pGridDS.get();
}

BaseStackedCurveMediator* DigitalTestDisplayTypeManager::GetStackMediator() const {
  return m_pCurveMediator.get();
}

void DigitalTestDisplayTypeManager::DoCreateStockSources() {
  m_pCurveMediator->CreateStockSources();
}

namespace {

IDisplayTypeManager* MakeDigitalTestManager(IPlotDoc& doc, int, DigitalHeirarchyMgr*) {
  return new DigitalTestDisplayTypeManager(doc);
}

CView* MakeDigitalTestView(IPlotDoc& doc) { return new StackedView(doc); }

const PlotKindMakers kDigitalTestKind{&MakeDigitalTestManager, &MakeDigitalTestView};

}  // namespace

ScopedDigitalTestKind::ScopedDigitalTestKind() { SetPlotKindOverride(24, &kDigitalTestKind); }

ScopedDigitalTestKind::~ScopedDigitalTestKind() { SetPlotKindOverride(24, nullptr); }
