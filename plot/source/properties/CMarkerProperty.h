#pragma once
// The property server of one marker, owned by its drawing: the marker's name, the curve and
// curve view it sits on, its place along the curve's primary sweep (or, when it is free, its
// two coordinates in the plot) and its label font, on the one tab "Marker". Edits go to clones
// that the document's validator checks (unique and valid name, a curve that still exists).
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class IMarkerDataSource;

class PLOT_API CMarkerProperty : public CSingleTabPlotPropertyServer {
 public:
  // The drawing is the owner; neither it nor the source is owned.
  CMarkerProperty(IPlotDoc* doc, IMarkerDataSource* source, const IPlotDrawing* drawing);
  ~CMarkerProperty() override;

  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The marker's own font, made explicit when it only inherits one.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  // A rename alone answers false but sets checkNames, so that the clone is still validated
  // and committed.
  bool ApplyToDataSourceClone(bool& checkNames, IPlotDataSource& clone,
                              const Props& props) override;
  bool OmitsTabFlag() override { return true; }
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
  int GetTabType() const override { return kMarkerTab; }
};
