#pragma once
// The implementation of the module's factory; one per process, never destroyed.
#include "plot/IPlotFactory.h"

class PlotFactory : public IPlotFactory {
 public:
  std::unique_ptr<IPlotWrapperV2> CreatePlot(IPlotOwner* owner, IPlotViewDefaults* viewDefaults,
                                             IPlotRenderCustomizer* customizer) override;
  void SetRegistryRoot(const AString& root) override;
  void RunDefaultsSheet() override;
  void RegisterToolbars(const std::wstring& contextName) override;
};

// Whether the factory has given the UI resources library the desktop; tests clear it.
bool PlotFactoryUIResourcesInitialised();
void ResetPlotFactoryForTests();
