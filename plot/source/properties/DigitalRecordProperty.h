#pragma once
// The property server of one digital record (bus) row, owned by its drawing, on the curve servers'
// "Attributes" tab: its trace type, how its values are written, its line and event symbols.
#include "plot/PlotApi.h"
#include "properties/CBaseCurveProperty.h"

class CurveDrawing;
class ICurveDataSource;

class PLOT_API DigitalRecordProperty : public CBaseCurveProperty {
 public:
  // Neither the source nor the drawing is owned.
  DigitalRecordProperty(IPlotDoc* doc, ICurveDataSource* source, CurveDrawing* drawing);
  ~DigitalRecordProperty() override;

  // The shared digital rows: "Event" and "Literal", every representation, always "Color".
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The render attribute, then the digital one, each made explicit for the curve.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;

 private:
  CurveDrawing* m_pCurveDrawing;
};
