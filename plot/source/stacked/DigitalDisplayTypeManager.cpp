/*
 * Builds and owns the parts of a digital plot around one curve mediator, which the tree state
 * mediator, link visitor, property server and grid source are all given. Stock sources come later,
 * in DoCreateStockSources, once the mediator exists. Interface queries for the intersection values
 * and the tree state are answered here, and the rest go to the stacked base class. The destructor
 * takes the parts down in a set order, because they refer to one another by plain pointers.
 */
#include "stacked/DigitalDisplayTypeManager.h"

#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianServiceProvider.h"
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
#include "stacked/DigitalCurveMediator.h"
#include "stacked/DigitalDataSourceLinkVisitor.h"
#include "stacked/DigitalGridDataSource.h"
#include "stacked/DigitalTreeStateMediator.h"
#include "stacked/StackedPropertyServers.h"

DigitalDisplayTypeManager::DigitalDisplayTypeManager(IPlotDoc& doc, DigitalHeirarchyMgr* hierarchy)
    : BaseStackedDisplayTypeManager(doc), m_pHierarchy(hierarchy) {
  // The order matters: the link visitor and the property server need the mediator.
  m_pCurveMediator = std::make_unique<DigitalCurveMediator>(this, this, &doc);
  m_pTreeStateMediator = std::make_unique<DigitalTreeStateMediator>(&doc, m_pCurveMediator.get());
  m_linkVisitor =
      std::make_unique<DigitalDataSourceLinkVisitor>(doc, *this, m_pCurveMediator.get());
  // The factory is optional: when none is installed, the property server pointer is left as it is.
  if (auto make = StackedPropertyServers::Installed().makeDigitalDisplayType)
    m_displayTypeProperty = make(&doc, m_pCurveMediator.get());
}

DigitalDisplayTypeManager::~DigitalDisplayTypeManager() {
  // The drawings go first, as in every kind: they hold the stock sources and leave their rows
  // as they go.
  UnlinkAllDataSources();
  // The grid source, link visitor and tree state mediator were all given the curve mediator's raw
  // pointer, so they are released before it.
  m_pGridDS.reset();
  ReleaseXMarkerIntersectionSource();
  m_policy.reset();
  m_sorter.reset();
  m_linkVisitor.reset();
  m_pTreeStateMediator.reset();
  m_pCurveMediator.reset();
  m_displayTypeProperty.reset();
}

void DigitalDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitDigital(*this);
}

bool DigitalDisplayTypeManager::IsCurveReducible(long) const { return true; }

void* DigitalDisplayTypeManager::GetInterface(const std::type_info& type) {
  DigitalCurveMediator* mediator = m_pCurveMediator.get();
  // Without a mediator every query gets null, even for types the base class would otherwise
  // answer.
  if (mediator == nullptr) return nullptr;
  // The key is the type of the interface pointer, not of the object. The cast to that interface
  // comes before the conversion to void*, because a base class can sit at another address than the
  // mediator itself; the caller must cast back to the same pointer type.
  if (type == typeid(IXCursorIntersectionValue*))
    return static_cast<IXCursorIntersectionValue*>(mediator);
  if (type == typeid(ITreeStateCoordinator*))
    return static_cast<ITreeStateCoordinator*>(m_pTreeStateMediator.get());
  return BaseStackedDisplayTypeManager::GetInterface(type);
}

IPlotDataSource* DigitalDisplayTypeManager::GetGridDataSource() const { return m_pGridDS.get(); }

ITreeStateCoordinator* DigitalDisplayTypeManager::GetTreeStateMediator() const {
  return m_pTreeStateMediator.get();
}

void DigitalDisplayTypeManager::DoCreateStockSources() {
  if (!KX_ASSERT_TEXT(m_pCurveMediator, "m_pCurveMediator")) return;
  IPlotDoc& doc = GetPlotDoc();
  // The mediator's own stock sources are made before the grid source that is built on the
  // mediator, and the x-marker intersection source comes last.
  m_pCurveMediator->CreateStockSources();
  m_pGridDS = std::make_unique<DigitalGridDataSource>(doc.GetIDForStockSource(kGridStockName), &doc,
                                                      m_pCurveMediator.get());
  LinkDataSource(*m_pGridDS);
  MakeXMarkerIntersectionSource(*this, m_pCurveMediator.get());
  IXMarkerMgr& xMarkers = doc.GetDataModel().GetXMarkerMgrForEdit();
  IXMarkerMgr::XMarkerList all;
  xMarkers.GetAllXMarkers(all);
  // The default marker is added only when the model has none, so existing markers are kept and
  // creating the stock sources again adds no second one.
  if (all.empty()) xMarkers.AddDefaultXMarker();
}

BaseStackedCurveMediator* DigitalDisplayTypeManager::GetStackMediator() const {
  return m_pCurveMediator.get();
}
