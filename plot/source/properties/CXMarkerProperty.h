#pragma once
// The property server of one x-marker, owned by its drawing: the x-marker's position, look,
// lock and role (reference or current) together with what all x-markers of the plot share
// (snapping, the delta-x line), on the one tab "X Marker".
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class CartesianXMarkerDataSource;
class CartesianXMarkerDrawing;
class CartesianXMarkerGlobalRenderAttribute;
class CartesianXMarkerRenderAttribute;

class PLOT_API CXMarkerProperty : public CSingleTabPlotPropertyServer {
 public:
  // The drawing is the owner; neither it nor the source is owned.
  CXMarkerProperty(IPlotDoc* doc, CartesianXMarkerDataSource* source, const IPlotDrawing* drawing);
  ~CXMarkerProperty() override;

  // The shared rows, then the x-marker's own; none while either attribute is missing.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The x-marker's attribute, then the plot-wide one, each for edit.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  // "XValue" moves the clone, the number taken as it stands.
  bool ApplyToDataSourceClone(bool& checkNames, IPlotDataSource& clone,
                              const Props& props) override;
  // An x-marker is drawn within the X axis's current range only: a position outside it would
  // be drawn (and read back) at the range's end, so it is refused with message 45199 naming
  // the position and the range.
  bool CheckDataSourceClone(IPlotDataSource& clone) override;
  // Each attribute to its own step by class.
  bool ApplyToAttributeWithCommand(IVelmarCommand* command, IPlotAttribute& clone,
                                   const Props& props, CPlotVelmarCommandInfo* record,
                                   long ownerID) override;
  int GetTabType() const override { return kXMarkerTab; }
  // The x-marker's rows; the reference and current roles go to the x-marker manager at once,
  // with its state in the command's undo. "Make Current" cleared on the only x-marker is
  // refused with message 45185 naming it: the plot keeps a current x-marker.
  virtual bool ApplyMarkerProps(IVelmarCommand* command, CartesianXMarkerRenderAttribute& attribute,
                                const Props& props);
  // The rows that all x-markers share.
  virtual bool ApplyGlobalProps(CartesianXMarkerGlobalRenderAttribute& attribute,
                                const Props& props);

  CartesianXMarkerDataSource* GetXMarkerDataSource() const { return m_pXMarkerSource; }

 private:
  CartesianXMarkerDataSource* m_pXMarkerSource;
  const CartesianXMarkerDrawing* m_pXMarkerDrawing;
};
