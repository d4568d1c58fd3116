#include "contour/CCartesianContourDisplayTypeManager.h"

#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "contour/CCartesianContourDataSourceLinkVisitor.h"
#include "contour/CCartesianContourDrawingSorter.h"
#include "contour/CCartesianContourGroup.h"
#include "contour/CCartesianContourMediator.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/PlotType.h"

CCartesianContourDisplayTypeManager::CCartesianContourDisplayTypeManager(IPlotDoc& doc)
    : CContourDisplayTypeManager(doc, kPTCartesianContourPlot) {
  SetUp(doc);
}

CCartesianContourDisplayTypeManager::~CCartesianContourDisplayTypeManager() = default;

void CCartesianContourDisplayTypeManager::SetUp(IPlotDoc& doc) {
  auto mediator = std::make_unique<CCartesianContourMediator>(this, this, &doc);
  CCartesianContourMediator* pMediator = mediator.get();
  SetMediator(std::move(mediator));
  SetLinkVisitor(std::make_unique<CCartesianContourDataSourceLinkVisitor>(doc, *this, pMediator));
  SetDrawingSorter(std::make_unique<CCartesianContourDrawingSorter>());
  SetMultiSelectionPolicy(std::make_unique<CartesianMultiSelectionPolicy>());
}

void* CCartesianContourDisplayTypeManager::GetInterface(const std::type_info& type) {
  const auto* mediator = dynamic_cast<const CCartesianContourMediator*>(GetMediator());
  CCartesianContourGroup* group = mediator ? mediator->GetCartesianContourGroup() : nullptr;
  if (group != nullptr && type == typeid(ICartesianAxisGridController*))
    return static_cast<ICartesianAxisGridController*>(group);
  return nullptr;
}

void CCartesianContourDisplayTypeManager::DoCreateStockSources() {
  if (CContourMediator* mediator = GetMediatorForEdit()) mediator->CreateStockSources();
}
