#include "nyquist/NyquistDisplayTypeManager.h"

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "nyquist/NyquistCurveGroup.h"
#include "nyquist/NyquistDataSourceLinkVisitor.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"

NyquistDisplayTypeManager::NyquistDisplayTypeManager(IPlotDoc& doc)
    : CartesianMediatorDisplayTypeManager(doc) {
  m_mediator = std::make_unique<CartesianCurveMediator>(
      this, &doc, std::make_unique<NyquistCurveGroup>(this, &doc, this));
  m_linkVisitor = std::make_unique<NyquistDataSourceLinkVisitor>(doc, *this, m_mediator.get());
  MakeDisplayTypeProperty();
}

NyquistDisplayTypeManager::~NyquistDisplayTypeManager() {
  // The drawings go first: curve drawings unregister from the mediator as they leave.
  UnlinkAllDataSources();
  ReleaseParts();
}

void NyquistDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitNyquist(*this);
}
