/*
 * Assembles the parts of the Cartesian contour plot in the constructor and hands them to the base
 * in one call. Later queries go from the base's mediator to its contour group, which answers for
 * the axes and grid.
 */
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
  SetParts(MakeParts(doc));
}

DisplayTypeParts CCartesianContourDisplayTypeManager::MakeParts(IPlotDoc& doc) {
  DisplayTypeParts parts;
  auto mediator = std::make_unique<CCartesianContourMediator>(this, this, &doc);
  // The link visitor takes the raw mediator pointer, so it is made before the mediator is moved
  // into the parts; after the move get() would give null.
  parts.linkVisitor =
      std::make_unique<CCartesianContourDataSourceLinkVisitor>(doc, *this, mediator.get());
  parts.sorter = std::make_unique<CCartesianContourDrawingSorter>();
  parts.multiSelectionPolicy = std::make_unique<CartesianMultiSelectionPolicy>();
  parts.mediator = std::move(mediator);
  return parts;
}

void* CCartesianContourDisplayTypeManager::GetInterface(const std::type_info& type) {
  const auto* mediator = dynamic_cast<const CCartesianContourMediator*>(GetMediator());
  CCartesianContourGroup* group = mediator ? mediator->GetCartesianContourGroup() : nullptr;
  // The cast to the interface comes before the conversion to void*, because the caller can only
  // cast back to the exact type it asked for.
  if (group != nullptr && type == typeid(ICartesianAxisGridController*))
    return static_cast<ICartesianAxisGridController*>(group);
  return nullptr;
}
