#pragma once
// The base of every curve's property server: the "Attributes" tab, the display name made of the
// owner's name and the curve drawing's name, and the curve's render attribute to edit.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class PLOT_API CBaseCurveProperty : public CSingleTabPlotPropertyServer {
 public:
  using CSingleTabPlotPropertyServer::CSingleTabPlotPropertyServer;

  // The name of the curve-name row, "Name".
  static AString GetNamePropName();

  // The owner's name, a colon and the drawing's name.
  AString GetDisplayName() const override;
  // The curve's render attribute, made explicit for the curve when it was inherited.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  int GetTabType() const override { return kAttributesTab; }
};
