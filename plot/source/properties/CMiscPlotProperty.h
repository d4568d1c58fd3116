#pragma once
// The property server of the plot's general settings, the "General" tab: the background and
// plot-area colours and the number format of marker and other read-outs, all held in the
// plot-wide PlotRenderAttribute (owner -1). Made and owned by the document; no data source and
// no drawing.
#include "properties/CSingleTabPlotPropertyServer.h"

class CMiscPlotProperty : public CSingleTabPlotPropertyServer {
 public:
  explicit CMiscPlotProperty(IPlotDoc* doc);
  ~CMiscPlotProperty() override;

  // The owner's name followed by ":General".
  AString GetDisplayName() const override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
  int GetTabType() const override { return kGeneralTab; }
};
