#pragma once
// What the property servers of a digital signal row and of a digital record row share: the head
// rows, the line rows, the two attributes they edit (the render one, then the digital one) and
// how the shared rows change them. A kind adds its own rows between the head and the line rows.
#include <vector>

#include "plot/PlotApi.h"
#include "properties/CBaseCurveProperty.h"

class CurveDrawing;
class ICurveDataSource;

class PLOT_API BaseDigitalRowProperty : public CBaseCurveProperty {
 public:
  ~BaseDigitalRowProperty() override;

  // The head rows, the kind's rows, then the line rows; nothing without the drawing or without
  // both attributes.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The render attribute, then the digital one, each made explicit for the curve.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  // The render rows to a render attribute; "Trace Type" and "Data Representation" to a digital
  // one (none without the drawing).
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;

 protected:
  // Neither the source nor the drawing is owned; a record row offers every trace type and
  // representation.
  BaseDigitalRowProperty(IPlotDoc* doc, ICurveDataSource* source, CurveDrawing* drawing,
                         bool record);

  CurveDrawing* GetCurveDrawing() const { return m_pCurveDrawing; }
  // The kind's rows after the head rows; answers whether the line rows show "Color".
  virtual bool AddKindRows(PropList& list);

 private:
  CurveDrawing* const m_pCurveDrawing;
  const bool m_bRecord;
};
