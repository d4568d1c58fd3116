/*
 * Assembles the parts of a digital plot and gives the rest of the program access to them. The
 * constructor builds the parts and installs them in one step; the getters then read them back and
 * return null while there are none. The grid and the x-marker intersection source come later, in
 * DoCreateStockSources, so GetGridDataSource returns null until that has run.
 */
#include "digital/DigitalDisplayTypeManager.h"

#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/DigitalDataSourceLinkVisitor.h"
#include "digital/DigitalGridDataSource.h"
#include "digital/DigitalTreeStateMediator.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/names/IIDServer.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IStackedRows.h"
#include "plot/IXCursorIntersectionValue.h"
#include "plot/IXMarkerMgr.h"
#include "stacked/StackedPropertyServers.h"

DigitalDisplayTypeManager::DigitalDisplayTypeManager(IPlotDoc& doc, DigitalHeirarchyMgr* hierarchy)
    : BaseStackedDisplayTypeManager(doc), m_pHierarchy(hierarchy) {
  SetParts(MakeParts(doc));
}

DisplayTypeParts DigitalDisplayTypeManager::MakeParts(IPlotDoc& doc) {
  DisplayTypeParts parts = MakeStackParts();
  // Held in a local first because the tree state, the link visitor and the property server all
  // take its raw pointer. The move into the parts has to stay last: it empties the local, while
  // the mediator's address, and so those pointers, remain valid.
  auto mediator = std::make_unique<DigitalCurveMediator>(this, this, &doc);
  parts.treeState = std::make_unique<DigitalTreeStateMediator>(&doc, mediator.get());
  parts.linkVisitor = std::make_unique<DigitalDataSourceLinkVisitor>(doc, *this, mediator.get());
  if (auto make = StackedPropertyServers::Installed().makeDigitalDisplayType)
    parts.displayTypeProperty = make(&doc, mediator.get());
  parts.mediator = std::move(mediator);
  return parts;
}

DigitalCurveMediator* DigitalDisplayTypeManager::GetDigitalMediator() const {
  // The unchecked cast relies on MakeParts, which installs a DigitalCurveMediator; a null pointer
  // stays null.
  return static_cast<DigitalCurveMediator*>(GetPartsMediator());
}

DigitalTreeStateMediator* DigitalDisplayTypeManager::GetDigitalTreeStateMediator() const {
  const DisplayTypeParts* parts = GetParts();
  return parts ? static_cast<DigitalTreeStateMediator*>(parts->treeState.get()) : nullptr;
}

void DigitalDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitDigital(*this);
}

bool DigitalDisplayTypeManager::IsCurveReducible(long) const { return true; }

void* DigitalDisplayTypeManager::GetInterface(const std::type_info& type) {
  DigitalCurveMediator* mediator = GetDigitalMediator();
  if (mediator == nullptr) return nullptr;
  // The caller gets a void pointer, so it must already point at the requested interface. The
  // mediator has several base classes, and returning it without this cast could give the address
  // of another one.
  if (type == typeid(IXCursorIntersectionValue*))
    return static_cast<IXCursorIntersectionValue*>(mediator);
  if (type == typeid(ITreeStateCoordinator*)) return GetTreeStateMediator();
  return BaseStackedDisplayTypeManager::GetInterface(type);
}

IPlotDataSource* DigitalDisplayTypeManager::GetGridDataSource() const {
  const DisplayTypeParts* parts = GetParts();
  return parts ? parts->gridSource.get() : nullptr;
}

ITreeStateCoordinator* DigitalDisplayTypeManager::GetTreeStateMediator() const {
  const DisplayTypeParts* parts = GetParts();
  return parts ? parts->treeState.get() : nullptr;
}

void DigitalDisplayTypeManager::DoCreateStockSources() {
  DigitalCurveMediator* mediator = GetDigitalMediator();
  if (!KX_ASSERT_TEXT(mediator,
                      "A digital plot has its digital mediator to make the stock sources"))
    return;
  IPlotDoc& doc = GetPlotDoc();
  mediator->CreateStockSources();
  DisplayTypeParts* parts = GetPartsForEdit();
  // The parts own the grid, which is stored there before it is linked, so the link refers to the
  // object that stays alive.
  parts->gridSource = std::make_unique<DigitalGridDataSource>(
      doc.GetIDForStockSource(kGridStockName), &doc, mediator);
  LinkDataSource(*parts->gridSource);
  MakeXMarkerIntersectionSource(*this, mediator);
  // The rows' read-outs stand at the current x-marker.
  doc.GetDataModel().GetXMarkerMgrForEdit().EnsureCurrentXMarker();
}
