/*
 * Ties a plot view to the polar layout manager, which needs the graph sub-view's id from the
 * document's curve mediator. The document must therefore have its polar display type manager and
 * mediator before the view is built, or a manager must be supplied through SetLayoutManager.
 */
#include "plot/PolarPlotView.h"

#include "engine/BasicLayoutManager.h"
#include "kxcore/diag/Assert.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IUIFSM.h"
#include "plot/PlotType.h"
#include "polar/PolarCurveMediator.h"
#include "polar/PolarDisplayTypeManager.h"
#include "polar/PolarLayoutManager.h"

IMPLEMENT_DYNAMIC(PolarPlotView, BasePlotView)

BEGIN_MESSAGE_MAP(PolarPlotView, BasePlotView)
END_MESSAGE_MAP()

PolarPlotView::PolarPlotView(IPlotDoc& doc) : BasePlotView(doc) {
  if (auto* manager = dynamic_cast<PolarDisplayTypeManager*>(doc.GetDisplayTypeManager())) {
    if (const PolarCurveMediator* mediator = manager->GetPolarMediator())
      m_pLayoutManager =
          std::make_unique<PolarLayoutManager>(doc, *this, mediator->GetGraphSubViewID());
  }
  MakeStateMachine(doc);
}

PolarPlotView::~PolarPlotView() {
  // The layout managers were given this view, so they are destroyed while it is still whole.
  m_pLayoutManager.reset();
  m_pBasicLayout.reset();
  m_pUIFSM.reset();
}

void PolarPlotView::SetLayoutManager(std::unique_ptr<PolarLayoutManager> manager) {
  m_pLayoutManager = std::move(manager);
}

IPlotDrawingLayoutManager& PolarPlotView::DoGetLayoutManager() {
  if (m_pLayoutManager) return *m_pLayoutManager;
  KX_FAIL("a polar view lays out its chart with a polar layout manager");
  // The fallback is made once and reused; a polar manager set later takes precedence.
  if (!m_pBasicLayout) m_pBasicLayout = std::make_unique<BasicLayoutManager>(&GetPlotDoc(), this);
  return *m_pBasicLayout;
}

unsigned PolarPlotView::GetSupportedMarkerFuncs() {
  const IDisplayTypeManager* manager = GetPlotDoc().GetDisplayTypeManager();
  // 11 is 3 with the bit of value 8 added.
  return manager != nullptr && manager->GetPlotType() == kPTRadiationPatternPlot ? 11u : 3u;
}
