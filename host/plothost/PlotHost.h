#pragma once
// The desktop application as the module sees it: it loads the module library at run time,
// takes the factory from the exported entry point and keeps the plots it made, each with its
// host window and the reference owner, view defaults and render customizer.
#include <map>
#include <memory>
#include <string>

#include "fakes/FakePlotDefaults.h"
#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotRenderCustomizer.h"
#include "fakes/FakePlotViewDefaults.h"

class CWnd;
class IPlotFactory;
class IPlotWrapperV2;

class PlotHost {
 public:
  struct Plot {
    std::unique_ptr<CWnd> window;  // the host window the plot's view lives in
    std::unique_ptr<IPlotWrapperV2> wrapper;
  };

  PlotHost();
  ~PlotHost();
  PlotHost(const PlotHost&) = delete;
  PlotHost& operator=(const PlotHost&) = delete;

  // Loads the module and takes its factory; false with the reason in `error`. The module must
  // be the one plothost is linked with: a second copy of it is refused.
  bool Load(const std::string& modulePath, std::string& error);
  IPlotFactory& Factory() { return *m_pFactory; }

  // Plots by name. Create answers null when the name is taken or the factory made nothing.
  Plot* Create(const std::string& name);
  Plot* Find(const std::string& name);
  bool Destroy(const std::string& name);
  // A host window of the size for a plot (replacing the one it had).
  CWnd& MakeWindow(Plot& plot, int width, int height);

  FakePlotOwner& Owner() { return m_owner; }
  FakePlotViewDefaults& ViewDefaults() { return m_viewDefaults; }
  FakePlotRenderCustomizer& Customizer() { return m_customizer; }
  // The plot defaults given to the data managers the host makes.
  FakePlotDefaults& PlotDefaults() { return m_plotDefaults; }

 private:
  FakePlotOwner m_owner;
  FakePlotViewDefaults m_viewDefaults;
  FakePlotRenderCustomizer m_customizer;
  FakePlotDefaults m_plotDefaults;
  void* m_handle = nullptr;
  IPlotFactory* m_pFactory = nullptr;
  std::map<std::string, Plot> m_plots;
};
