#pragma once
// The property server of one x-marker, owned by its drawing: the x-marker's position, look,
// lock and role (reference or current) together with what all x-markers of the plot share
// (snapping, the delta-x line), on the one tab "X Marker".
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotApi.h"

class CartesianXMarkerDataSource;
class IPlotDoc;
class IPlotDrawing;

// Not yet: the tab's rows and their application come with property editing
// («rectangular plot servers»); until then the server is made, owned and named, and lists no tab.
class PLOT_API CXMarkerProperty : public IPlotPropertyServer {
 public:
  static constexpr int kXMarkerTab = 45112;

  // The drawing is the owner; neither it nor the source is owned.
  CXMarkerProperty(IPlotDoc* doc, CartesianXMarkerDataSource* source, const IPlotDrawing* drawing);
  ~CXMarkerProperty() override;
  CXMarkerProperty(const CXMarkerProperty&) = delete;
  CXMarkerProperty& operator=(const CXMarkerProperty&) = delete;

  // The owner name, a colon and the x-marker's name.
  AString GetDisplayName() const override;
  int AppendPropServerInfo(PropServerTabs& servers) override;
  int GetTabType() const { return kXMarkerTab; }

  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  CartesianXMarkerDataSource* GetXMarkerDataSource() const { return m_pXMarkerSource; }
  const IPlotDrawing* GetDrawing() const { return m_pDrawing; }

 private:
  IPlotDoc* m_pDoc;
  CartesianXMarkerDataSource* m_pXMarkerSource;
  const IPlotDrawing* m_pDrawing;
};
