/*
 * Assembles the parts of a polar-family chart and forwards requests to its curve mediator. The
 * constructor builds the parts and hands them to the base, which owns them from then on; later
 * calls fetch the mediator back through GetPolarMediator and test it for null. Plot type and
 * coordinate kind come from the stored plot type and need no mediator.
 */
#include "polar/PolarDisplayTypeManager.h"

#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotSubViewRenderController.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarCurveMediator.h"
#include "polar/PolarDataSourceLinkVisitor.h"
#include "polar/PolarDrawingSorter.h"
#include "polar/PolarMultiSelectionPolicy.h"
#include "polar/PolarPropertyServers.h"

PolarDisplayTypeManager::PolarDisplayTypeManager(IPlotDoc& doc, int plotType)
    : BaseDisplayTypeManager(doc), m_plotType(plotType) {
  // Done in the body because MakeParts passes this manager to the mediator and the link visitor;
  // the base and m_plotType are already initialised by then.
  SetParts(MakeParts(doc, plotType));
}

DisplayTypeParts PolarDisplayTypeManager::MakeParts(IPlotDoc& doc, int plotType) {
  DisplayTypeParts parts;
  parts.multiSelectionPolicy = std::make_unique<PolarMultiSelectionPolicy>();
  parts.sorter = std::make_unique<PolarDrawingSorter>();
  // Kept in a local until the link visitor has taken its raw pointer. The move into the parts at
  // the end does not change the object's address, so that pointer stays good.
  auto mediator = std::make_unique<PolarCurveMediator>(this, &doc, plotType, this);
  parts.linkVisitor =
      std::make_unique<PolarDataSourceLinkVisitor>(doc, *this, mediator.get(), plotType);
  // The factory is optional: when none is installed, the display-type property is left unset.
  if (auto make = PolarPropertyServers::Installed().makeDisplayType)
    parts.displayTypeProperty = make(&doc, plotType);
  parts.mediator = std::move(mediator);
  return parts;
}

PolarCurveMediator* PolarDisplayTypeManager::GetPolarMediator() const {
  // The downcast is unchecked and relies on MakeParts having put a PolarCurveMediator in the
  // parts. A null pointer passes through as null.
  return static_cast<PolarCurveMediator*>(GetPartsMediator());
}

void PolarDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitPolar(*this);
}

void* PolarDisplayTypeManager::GetInterface(const std::type_info& type) {
  PolarCurveMediator* mediator = GetPolarMediator();
  PolarCurveGroup* group = mediator ? mediator->GetPolarCurveGroup() : nullptr;
  // The result travels as void*, so the caller must cast it back to exactly the pointer type it
  // asked for. With several base classes the addresses can differ, which is why the interface cast
  // comes before the conversion to void*.
  if (type == typeid(ICartesianAxisGridController*))
    return group ? static_cast<ICartesianAxisGridController*>(group) : nullptr;
  if (type == typeid(PolarCurveMediator*)) return mediator;
  if (type == typeid(IPolarCurveMediator*))
    return mediator ? static_cast<IPolarCurveMediator*>(mediator) : nullptr;
  return nullptr;
}

void PolarDisplayTypeManager::DoCreateStockSources() {
  if (PolarCurveMediator* mediator = GetPolarMediator()) mediator->CreateLegendDataSource();
}

std::unique_ptr<IPlotSubViewRenderController> PolarDisplayTypeManager::CreateSubViewController(
    long subViewID, IPlotView& view) {
  PolarCurveMediator* mediator = GetPolarMediator();
  return mediator ? mediator->CreateSubViewRenderController(subViewID, view) : nullptr;
}

int PolarDisplayTypeManager::GetCoordinateKind() const {
  return PolarCurveGroup::CoordinateKindOf(m_plotType);
}

bool PolarDisplayTypeManager::GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                                        const IPlotRefreshContext& view) const {
  const PolarCurveMediator* mediator = GetPolarMediator();
  return mediator && mediator->GetPlotCoordinateByScreen(values, x, y, view);
}

const IPlotCoordinate* PolarDisplayTypeManager::GetCoordinateSource() const {
  return static_cast<const IPlotCoordinate*>(GetPolarMediator());
}
