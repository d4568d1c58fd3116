#pragma once
// The rows of the radial ("rho") axis of a polar chart, which the "Axis" and "Grid" tabs both
// end with: the automatic or manual range ("Rho", or "Min Scale" and "Max Scale" on a radiation
// pattern), the tick spacing and the display unit, all held in the polar curve group's rho axis
// attribute. Made on the stack by the two servers for each listing, apply or collection.
#include <vector>

#include "plot/PlotApi.h"
#include "plot/PropertyTabType.h"
#include "properties/CPlotPropertyServer.h"

class CPlotVelmarCommandInfo;
class IPlotAttribute;
class IPlotDoc;
class MUndoableObject;
class PolarCurveGroup;
class PropList;

class PLOT_API CPolarRhoAxisProperty {
 public:
  virtual ~CPolarRhoAxisProperty();
  virtual int GetTabType() const { return PropertyTab::kAxisTab; }
  // The rows to the rho axis attribute (a clone); true when any row applied. Range rows record
  // source flag 0, switching "Auto Scale" on source flag 4, on the group's grid source.
  virtual bool ApplyPropsToAttribute(IPlotAttribute& clone, const CPlotPropertyServer::Props& props,
                                     CPlotVelmarCommandInfo* record, long ownerID, IPlotDoc* doc);
  // The rho rows; none without the group's rho axis attribute.
  virtual void GetProps(PropList& list, IPlotDoc* doc, bool listAll);
  // Appends the rho axis attribute for edit; answers the list's size.
  virtual int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes, IPlotDoc* doc);

  // The polar curve group of the document's plot kind (a polar chart's or a Smith contour
  // plot's); null for another kind.
  static PolarCurveGroup* GetPolarCurveGroup(IPlotDoc* doc);
};
