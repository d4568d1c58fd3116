#pragma once
// The module's process-wide factory, handed out by the one exported C function.
#include <memory>
#include <string>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IPlotOwner;
class IPlotRenderCustomizer;
class IPlotViewDefaults;
class IPlotWrapperV2;

class PLOT_API IPlotFactory {
 public:
  // Creates a plot bound to its owner, view defaults and render customizer (each may be null).
  // The holder deletes the plot to destroy it; null when it could not be made.
  virtual std::unique_ptr<IPlotWrapperV2> CreatePlot(IPlotOwner* owner,
                                                     IPlotViewDefaults* viewDefaults,
                                                     IPlotRenderCustomizer* customizer) = 0;
  // The registry root under which the stored plot defaults live.
  virtual void SetRegistryRoot(const AString& root) = 0;
  // Runs the modal defaults sheet "Report2D Options".
  virtual void RunDefaultsSheet() = 0;
  // Registers the plot toolbars of a UI context with the desktop's toolbar service.
  virtual void RegisterToolbars(const std::wstring& contextName) = 0;

 protected:
  ~IPlotFactory() = default;  // the factory lives as long as the module
};

// The one exported entry point: the process-wide factory, created on the first call; null when
// it could not be made (then and on every later call).
extern "C" PLOT_API IPlotFactory* KxDllGetFactoryInterface();
using KxDllGetFactoryInterfaceFn = IPlotFactory* (*)();
