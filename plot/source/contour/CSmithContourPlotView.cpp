/*
 * Gives the polar view a layout manager for the graph sub-view, whose id comes from the document's
 * display type manager. When that manager is of another type, no layout manager is set here.
 */
#include "plot/CSmithContourPlotView.h"

#include "contour/CSmithContourDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "polar/PolarLayoutManager.h"

IMPLEMENT_DYNAMIC(CSmithContourPlotView, PolarPlotView)

BEGIN_MESSAGE_MAP(CSmithContourPlotView, PolarPlotView)
END_MESSAGE_MAP()

CSmithContourPlotView::CSmithContourPlotView(IPlotDoc& doc) : PolarPlotView(doc) {
  if (auto* manager = dynamic_cast<CSmithContourDisplayTypeManager*>(doc.GetDisplayTypeManager()))
    SetLayoutManager(
        std::make_unique<PolarLayoutManager>(doc, *this, manager->GetGraphSubViewID()));
}

CSmithContourPlotView::~CSmithContourPlotView() = default;
