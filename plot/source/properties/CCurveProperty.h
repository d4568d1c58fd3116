#pragma once
// The property server of an ordinary curve, made and owned by its curve drawing: the line's
// colour, style and width, the trace type, the symbols and the arrows, all held in the curve's
// CurveRenderAttribute. Which rows appear follows the trace type.
#include "plot/PlotApi.h"
#include "properties/CBaseCurveProperty.h"

class PLOT_API CCurveProperty : public CBaseCurveProperty {
 public:
  using CBaseCurveProperty::CBaseCurveProperty;
  ~CCurveProperty() override;

  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;

 private:
  // The symbol as two rows: whether it was hollow and its shape's position in the "Symbol
  // Style" menu, as last listed or edited, so that either row rebuilds the whole symbol.
  bool m_hollow = false;
  int m_stylePosition = 0;
};
