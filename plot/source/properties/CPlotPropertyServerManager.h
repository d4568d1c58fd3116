#pragma once
// Fills the host's property editor with the properties of the plot's selection.
#include "plot/IPlotPropertyServerManager.h"
#include "plot/PlotApi.h"

class IPlotDoc;

class PLOT_API CPlotPropertyServerManager : public IPlotPropertyServerManager {
 public:
  explicit CPlotPropertyServerManager(IPlotDoc& doc);
  virtual ~CPlotPropertyServerManager();
  CPlotPropertyServerManager(const CPlotPropertyServerManager&) = delete;
  CPlotPropertyServerManager& operator=(const CPlotPropertyServerManager&) = delete;

  IPlotDoc& GetPlotDoc() const { return m_doc; }
  // Before the document deletes it: stop being the host property window's owner.
  void UnregisterFromPropertyWindow();
  // Drops the property servers it made for the selection.
  void CleanUp();
  void ShowSelectionProperties(const std::list<const IPlotDrawing*>& selection,
                               bool showDialog) override;

 private:
  IPlotDoc& m_doc;
};
