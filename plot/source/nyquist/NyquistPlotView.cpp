#include "plot/NyquistPlotView.h"

#include "cartesian/CartesianCurveMediator.h"
#include "nyquist/NyquistDisplayTypeManager.h"
#include "plot/IPlotDoc.h"

IMPLEMENT_DYNAMIC(NyquistPlotView, CartesianPlotView)

BEGIN_MESSAGE_MAP(NyquistPlotView, CartesianPlotView)
END_MESSAGE_MAP()

NyquistPlotView::NyquistPlotView(IPlotDoc& doc) : CartesianPlotView(doc) {
  if (auto* manager = dynamic_cast<NyquistDisplayTypeManager*>(doc.GetDisplayTypeManager())) {
    if (const CartesianCurveMediator* mediator = manager->GetCartesianMediator())
      CreateLayoutManager(doc, *this, mediator->GetGraphSubViewID(),
                          mediator->GetScrollerLayoutID());
  }
}

NyquistPlotView::~NyquistPlotView() = default;
