#pragma once
// The property server of one eye curve, made and owned by its eye curve drawing: how the curve
// shows (cloud, lines or both), its histogram colour and cloud colouring, kept in its
// EyeCurveAttribute, and its line. A statistical (PMF) eye diagram edits only the line.
#include "plot/PlotApi.h"
#include "properties/CBaseCurveProperty.h"

class PLOT_API CEyeCurveProperty : public CBaseCurveProperty {
 public:
  // The change flag recorded against the drawing when the view type changes.
  static constexpr unsigned kViewTypeFlag = 0;

  CEyeCurveProperty(IPlotDoc* doc, IPlotDataSource* source, BasePlotDrawing* drawing);
  ~CEyeCurveProperty() override;

  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The eye curve's setting (not in a PMF eye diagram), then its render attribute.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;

  bool IsPMFEyeDiagram() const { return m_bPMF; }

 private:
  long DrawingID() const;

  bool m_bPMF;
};
