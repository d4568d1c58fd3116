#include "contour/CSmithContourDisplayTypeManager.h"

#include "contour/CSmithContourDataSourceLinkVisitor.h"
#include "contour/CSmithContourDrawingSorter.h"
#include "contour/CSmithContourMediator.h"
#include "plot/PlotType.h"
#include "polar/PolarMultiSelectionPolicy.h"

CSmithContourDisplayTypeManager::CSmithContourDisplayTypeManager(IPlotDoc& doc)
    : CContourDisplayTypeManager(doc, kPTSmithContourPlot) {
  SetUp(doc);
}

CSmithContourDisplayTypeManager::~CSmithContourDisplayTypeManager() = default;

void CSmithContourDisplayTypeManager::SetUp(IPlotDoc& doc) {
  auto mediator = std::make_unique<CSmithContourMediator>(this, this, &doc);
  CSmithContourMediator* pMediator = mediator.get();
  SetMediator(std::move(mediator));
  SetLinkVisitor(std::make_unique<CSmithContourDataSourceLinkVisitor>(doc, *this, pMediator));
  SetDrawingSorter(std::make_unique<CSmithContourDrawingSorter>());
  SetMultiSelectionPolicy(std::make_unique<PolarMultiSelectionPolicy>());
}

void CSmithContourDisplayTypeManager::DoCreateStockSources() {
  if (CContourMediator* mediator = GetMediatorForEdit()) mediator->CreateStockSources();
}
