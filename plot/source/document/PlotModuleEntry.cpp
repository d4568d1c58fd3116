// The module's one exported C entry point and its process-wide state for the host and tests.
#include <new>

#include "attributes/PlotUserAttributeManager.h"
#include "datatable/CDataTableCurveMediator.h"
#include "document/PlotDataDumpBuilder.h"
#include "document/PlotFactory.h"
#include "document/PlotModuleState.h"
#include "engine/PlotKinds.h"
#include "plot/IPlotFactory.h"
#include "plot/PlotDisplayDataManager.h"
#include "properties/CPlotPropertyServerManager.h"
#include "properties/PlotRegistryRoot.h"
#include "properties/PlotV2Registry.h"

extern "C" PLOT_API IPlotFactory* KxDllGetFactoryInterface() {
  // Made once; a failed allocation answers null then and on every later call.
  static PlotFactory* const factory = new (std::nothrow) PlotFactory;
  return factory;
}

const AString& GetPlotRegistryRoot() { return GetPlotRegistryRootImpl(); }
bool IsPlotUIResourcesInitialised() { return PlotFactoryUIResourcesInitialised(); }

void ResetPropertyTabTypesForTests() {
  CPlotPropertyServerManager::ResetTabTypesRegisteredForTests();
}

void ResetPlotModuleStateForTests() {
  SetPlotRegistryRoot(AString());
  ResetPlotFactoryForTests();
  ResetPlotKindOverrides();
  PlotUserAttributeManager::ResetForTests();
  PlotV2Registry::ResetForTests();
  PlotDisplayDataManager::ResetCurveStyleCounterForTests();
  PlotDataDumpBuilder::SetDeltaMarkerLegendMaker({});
  CDataTableCurveMediator::SetDigitalBuilderMaker(nullptr);
}
