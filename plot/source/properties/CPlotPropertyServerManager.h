#pragma once
// Fills the host's property editor with the properties of the plot's selection: one tab per
// tab type met, the selected drawings' servers first, then the plot's own. It registers the
// plot's property tab types with the host once per process and is the editor's owner object
// for the document.
#include "plot/IPlotDrawing.h"
#include "plot/PlotApi.h"
#include "properties/IPlotPropertyServerManager.h"

class IPlotDoc;
class IPropEditor;

class PLOT_API CPlotPropertyServerManager : public IPlotPropertyServerManager {
 public:
  using PropServerTabs = IPlotDrawing::PropServerTabs;
  // Posted (severity 1, "This drwaing") for a selected drawing without property server.
  static constexpr int kNoPropertiesMessage = 45111;

  explicit CPlotPropertyServerManager(IPlotDoc& doc);
  virtual ~CPlotPropertyServerManager();
  CPlotPropertyServerManager(const CPlotPropertyServerManager&) = delete;
  CPlotPropertyServerManager& operator=(const CPlotPropertyServerManager&) = delete;

  IPlotDoc& GetPlotDoc() const { return m_doc; }
  // Before the document deletes it: the property window lets the manager go as its owner.
  void UnregisterFromPropertyWindow();
  // The manager keeps no servers or tabs; nothing is left to drop.
  void CleanUp();
  void ShowSelectionProperties(const std::list<const IPlotDrawing*>& selection,
                               bool showDialog) override;

  // The 29 plot tab types are registered with the host by the first manager of the process.
  static bool AreTabTypesRegistered();
  static void ResetTabTypesRegisteredForTests();

 private:
  void AddSelectionServers(IPropEditor& editor, const std::list<const IPlotDrawing*>& selection);
  void AddServers(IPropEditor& editor, const PropServerTabs& servers);
  void ReportDrawingWithoutProperties();

  IPlotDoc& m_doc;
};
