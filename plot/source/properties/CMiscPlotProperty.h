#pragma once
// The property server of the plot's general settings (the "General" tab).
#include "plot/IPlotPropertyServer.h"

class IPlotDoc;

// Not yet: the General tab's rows come with the property pages («property editor framework»); until
// then the server is named and lists no tab.
class CMiscPlotProperty : public IPlotPropertyServer {
 public:
  CMiscPlotProperty(IPlotDoc* doc, int a, int b);
  ~CMiscPlotProperty() override;
  CMiscPlotProperty(const CMiscPlotProperty&) = delete;
  CMiscPlotProperty& operator=(const CMiscPlotProperty&) = delete;

  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  // The owner's name followed by ":General".
  AString GetDisplayName() const override;
  int AppendPropServerInfo(PropServerTabs& servers) override;

 private:
  IPlotDoc* m_pDoc;
  int m_a;
  int m_b;
};
