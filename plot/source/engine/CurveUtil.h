#pragma once
// The texts and emphasis a curve is shown with: its generated name ("Curve1", "Curve1_2"), its
// label ("trace:curve"), its tooltip lines (each switchable in the stored General defaults)
// and the transparency that de-emphasises curves outside the current selection.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class ICurveDataSource;
class ICurveDrawing;
class IPlotDoc;
class IPlotDisplayDataManager;

namespace CurveUtil {

// The three tooltip switches of the stored General defaults.
struct TooltipOptions {
  bool showTraceName = true;
  bool showVariationKey = true;
  bool showSolutionName = true;
};
// The stored defaults sit above the engine: their registry installs the reader of the tooltip
// switches when the module loads.
using TooltipOptionsReader = TooltipOptions (*)();
PLOT_API void SetTooltipOptionsReader(TooltipOptionsReader reader);

// Empty when the id is no curve's.
PLOT_API AString GetCurveName(const IPlotDoc* doc, long curveDataSourceID);
PLOT_API AString GetCurveName(const IPlotDoc* doc, const ICurveDataSource& source);
// "trace:curve", or "trace:text [curve]" with a text.
PLOT_API AString GetCurveLabel(const IPlotDoc* doc, long curveDataSourceID, const AString& text);
PLOT_API AString GetCurveLabel(const IPlotDoc* doc, const ICurveDataSource& source);
// False when the id is no curve's.
PLOT_API bool GetTraceName(AString& out, const IPlotDisplayDataManager& dataMgr,
                           long curveDataSourceID);
// 0 (opaque) unless something else is selected and neither the curve, its trace nor its y-axis
// is: then 0.75.
PLOT_API void GetCurveTransparencyParams(float& transparency, bool& emphasised, long unused,
                                         const IPlotDoc* doc, CartesianAxisType yAxis,
                                         const ICurveDrawing& curve);
// The line that shows a curve's design-variation text: each variable's number read out as every
// number on the plot is (its unit, when the text after the number names one, with the prefix
// the read-out picks); a text that holds no variables as it is.
PLOT_API AString VariationKeyText(const IPlotDoc* doc, const AString& variation);
// Fills the texts asked for (non-null); all are cleared first.
PLOT_API void GetCurveTooltipParts(const IPlotDoc* doc, const ICurveDrawing& curve,
                                   AString* traceText, AString* solutionText,
                                   AString* variationText);
// One line per switched-on option: trace, variation, solution.
PLOT_API void GetCurveTooltipText(const IPlotDoc* doc, const ICurveDrawing& curve,
                                  std::vector<AString>& lines);

}  // namespace CurveUtil
