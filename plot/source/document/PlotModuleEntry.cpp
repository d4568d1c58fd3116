// The module's one exported C entry point and its process-wide state for the host and tests.
#include <memory>
#include <new>

#include "attributes/PlotUserAttributeManager.h"
#include "datatable/CDataTableCurveMediator.h"
#include "digital/DigitalCurveBuilder.h"
#include "document/PlotDataDumpBuilder.h"
#include "document/PlotFactory.h"
#include "document/PlotModuleState.h"
#include "engine/PlotKinds.h"
#include "plot/IPlotFactory.h"
#include "plot/PlotDisplayDataManager.h"
#include "properties/CPlotPropertyServerManager.h"
#include "properties/PlotRegistryRoot.h"
#include "properties/PlotV2Registry.h"

namespace {

std::unique_ptr<BaseCurveBuilder> MakeDataTableDigitalBuilder() {
  auto builder = std::make_unique<DigitalCurveBuilder>(true);
  // The digital build converts its steps from SI; with no display unit set they stay as stored.
  builder->SetConvertUnits(true);
  return builder;
}

// The data table builds its digital columns with the digital plots' builder, which sits above it.
const bool kDataTableDigitalBuilderInstalled = [] {
  CDataTableCurveMediator::SetDigitalBuilderMaker(&MakeDataTableDigitalBuilder);
  return true;
}();

}  // namespace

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
  CDataTableCurveMediator::SetDigitalBuilderMaker(&MakeDataTableDigitalBuilder);
}
