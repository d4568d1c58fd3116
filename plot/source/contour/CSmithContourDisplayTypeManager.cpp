/*
 * Assembles the cooperating parts of the Smith contour plot and installs them once the base class
 * is constructed.
 */
#include "contour/CSmithContourDisplayTypeManager.h"

#include "contour/CSmithContourDataSourceLinkVisitor.h"
#include "contour/CSmithContourDrawingSorter.h"
#include "contour/CSmithContourMediator.h"
#include "plot/PlotType.h"
#include "polar/PolarMultiSelectionPolicy.h"

CSmithContourDisplayTypeManager::CSmithContourDisplayTypeManager(IPlotDoc& doc)
    : CContourDisplayTypeManager(doc, kPTSmithContourPlot) {
  SetParts(MakeParts(doc));
}

DisplayTypeParts CSmithContourDisplayTypeManager::MakeParts(IPlotDoc& doc) {
  DisplayTypeParts parts;
  auto mediator = std::make_unique<CSmithContourMediator>(this, this, &doc);
  parts.linkVisitor =
      std::make_unique<CSmithContourDataSourceLinkVisitor>(doc, *this, mediator.get());
  parts.sorter = std::make_unique<CSmithContourDrawingSorter>();
  parts.multiSelectionPolicy = std::make_unique<PolarMultiSelectionPolicy>();
  parts.mediator = std::move(mediator);
  return parts;
}
