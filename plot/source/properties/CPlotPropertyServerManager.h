#pragma once
// Fills the host's property editor with the properties of the plot's selection.
class IPlotDoc;

class CPlotPropertyServerManager {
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

 private:
  IPlotDoc& m_doc;
};
