#pragma once
// The property server of one x-marker, owned by its drawing: the x-marker's position, look,
// lock and role (reference or current) together with what all x-markers of the plot share
// (snapping, the delta-x line), on the one tab "X Marker".
#include "plot/CSingleTabPlotPropertyServer.h"
#include "plot/PlotApi.h"

class CartesianXMarkerDataSource;

class PLOT_API CXMarkerProperty : public CSingleTabPlotPropertyServer {
 public:
  static constexpr int kXMarkerTab = 45112;

  // The drawing is the owner; neither it nor the source is owned.
  CXMarkerProperty(IPlotDoc* doc, CartesianXMarkerDataSource* source, const IPlotDrawing* drawing);
  ~CXMarkerProperty() override;

  // Not yet: the tab's rows and their application come with the «rectangular plot servers»; until
  // then the tab lists nothing.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetTabType() const override { return kXMarkerTab; }

  CartesianXMarkerDataSource* GetXMarkerDataSource() const { return m_pXMarkerSource; }

 private:
  CartesianXMarkerDataSource* m_pXMarkerSource;
};
