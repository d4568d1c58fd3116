#include "stacked/StackedDisplayTypeManager.h"

#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/IIDServer.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/IStackedRows.h"
#include "stacked/StackedCurveMediator.h"
#include "stacked/StackedDataSourceLinkVisitor.h"
#include "stacked/StackedPropertyServers.h"

StackedDisplayTypeManager::StackedDisplayTypeManager(IPlotDoc& doc)
    : BaseStackedDisplayTypeManager(doc) {
  // The order matters: the link visitor and the property server need the mediator.
  m_pCurveMediator = std::make_unique<StackedCurveMediator>(this, this, &doc);
  m_linkVisitor =
      std::make_unique<StackedDataSourceLinkVisitor>(doc, *this, m_pCurveMediator.get());
  if (auto make = StackedPropertyServers::Installed().makeStackedDisplayType)
    m_displayTypeProperty = make(&doc, m_pCurveMediator.get());
}

StackedDisplayTypeManager::~StackedDisplayTypeManager() {
  // The drawings go first: curve drawings leave their stacks as they go.
  UnlinkAllDataSources();
  ReleaseXMarkerIntersectionSource();
  m_pCurveMediator.reset();
  m_policy.reset();
  m_sorter.reset();
  m_linkVisitor.reset();
  m_displayTypeProperty.reset();
}

void StackedDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitStacked(*this);
}

void StackedDisplayTypeManager::DoCreateStockSources() {
  if (!KX_ASSERT_TEXT(m_pCurveMediator, "m_pCurveMediator")) return;
  m_pCurveMediator->CreateStockSources();
  MakeXMarkerIntersectionSource(*this, m_pCurveMediator.get());
}

BaseStackedCurveMediator* StackedDisplayTypeManager::GetStackMediator() const {
  return m_pCurveMediator.get();
}
