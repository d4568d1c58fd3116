#pragma once
// The colour key of one contour trace, as the view library shows it: a bar of the trace's level
// colours with the level values in the unit of the trace's values and the trace's name as
// title. The contour mediator makes one when a trace's first curve drawing arrives; the
// document keeps at most one key per trace, while any curve drawing of the trace remains.
#include <list>
#include <vector>

#include "kxcore/units/Units.h"
#include "kxscene/drawing/IColorKey.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotApi.h"

class PLOT_API CReportColorKey : public IColorKey {
 public:
  CReportColorKey(IPlotDoc* doc, long traceID);
  ~CReportColorKey() override;

  long GetTraceID() const { return m_traceId; }

  // --- IColorKey
  // The plot owner's name of the trace.
  AString GetTitle(AString& out) const override;
  // The levels and colours of the trace's contour settings, the levels in the unit of the
  // trace's values when it converts by a factor.
  void SetupLevelsAndColorMap(vis_Levels* levels, vis_ColorMap* colorMap) override;
  void GetDrawings(std::vector<const IDrawing3D*>& out) const override;
  void OnDoubleClick() override;
  // The trace's first curve drawing becomes the selection.
  void OnClick() override;
  bool IsShownByDefault() const override { return true; }
  // True without contour settings or with automatic levels.
  bool AreLevelsAutomatic() const override;
  void OnLevelsChanged() override {}
  // The plot owner's answer whether the trace's key is shown.
  bool IsLogScale() const override;
  bool ShowTitle() const override { return true; }
  bool GetNumLabels(int& count) const override;
  int GetLabelPrecision() const override { return 1; }
  // Arial, 9 points for the title and 8 for the labels.
  bool GetFonts(LOGFONTA& titleFont, LOGFONTA& labelFont) const override;
  // " [unit] " of the trace's values; false (out unchanged) without a unit.
  bool GetUnitText(AString& out) const override;
  int GetLabelPosition() const override { return 1; }
  // The level method of the trace's settings; 0 without settings.
  int GetLevelMethod() const override;

  // Appends the trace's curve drawings, in the curve manager's order; answers the list's size.
  unsigned GetCurveDrawings(std::list<const ICurveDrawing*>& out) const;
  // Whether a curve drawing of the trace other than this one still uses the key.
  bool HasOtherCurveDrawings(const ICurveDrawing& curve) const;
  // The unit of the trace's values; 90 (reported) without a contour drawing.
  Units::FullUnitType GetValueUnit() const;

 private:
  long m_traceId;
  IPlotDoc* m_pDoc;
};
