#pragma once
// The desktop application as the module sees it: it loads the module library at run time,
// takes the factory from the exported entry point and keeps the plots it made, each with its
// host window and its report (the owner, with its undo stack), and the view defaults and
// render customizer all plots share. Plots created on one shared data manager form one report.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakePlotDefaults.h"
#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotRenderCustomizer.h"
#include "fakes/FakePlotViewDefaults.h"

class CWnd;
class IPlotFactory;
class IPlotWrapperV2;
class PlotDisplayDataManager;

class PlotHost {
 public:
  // The owner of one or more plots. After each command it runs, the first plot updates the
  // data manager while the command is first done, then synchronises it (after undo and redo
  // only the synchronisation runs).
  struct Report {
    // A report of shared plots is named after the shared name; others keep the owner's name.
    Report(long id, const std::string& name);
    ~Report();  // commands first, then the shared data manager
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    FakePlotOwner owner;
    std::unique_ptr<PlotDisplayDataManager> dataMgr;  // only when its plots share one
    std::vector<IPlotWrapperV2*> plots;               // in creation order
  };
  struct Plot {
    std::unique_ptr<CWnd> window;  // the host window the plot's view lives in
    std::shared_ptr<Report> report;
    std::unique_ptr<IPlotWrapperV2> wrapper;
    // The type the host initialised the plot with (0 before), which a project keeps for each
    // plot: the owner of a shared report answers the one type its plots are made with.
    int type = 0;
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
  // With a shared name, the plot joins the report of that name and its data manager, made
  // with the first such plot and deleted after the last. A new report's owner answers the
  // report kind (12, a report that keeps enum display schemes, unless told otherwise).
  static constexpr int kDefaultReportKind = 12;
  Plot* Create(const std::string& name, const std::string& shared = std::string(),
               int reportKind = kDefaultReportKind);
  Plot* Find(const std::string& name);
  // The names of the plots, in name order.
  std::vector<std::string> Names() const;
  bool Destroy(const std::string& name);
  // A host window of the size for a plot (replacing the one it had).
  CWnd& MakeWindow(Plot& plot, int width, int height);

  FakePlotViewDefaults& ViewDefaults() { return m_viewDefaults; }
  FakePlotRenderCustomizer& Customizer() { return m_customizer; }
  // The plot defaults given to the data managers the host makes.
  FakePlotDefaults& PlotDefaults() { return m_plotDefaults; }

 private:
  std::shared_ptr<Report> MakeReport(const std::string& name, int reportKind);

  FakePlotViewDefaults m_viewDefaults;
  FakePlotRenderCustomizer m_customizer;
  FakePlotDefaults m_plotDefaults;
  void* m_handle = nullptr;
  IPlotFactory* m_pFactory = nullptr;
  std::map<std::string, Plot> m_plots;
  std::map<std::string, std::weak_ptr<Report>> m_sharedReports;
  long m_nextReportID = 1;
};
