#pragma once
// Draws one digital row in its trace type: enum levels coloured and styled by the trace's
// scheme, an event line with symbols at the change times, and a bus of outlined intervals with
// the value text fitted into each. Each function also registers what it drew with the group's
// curve probe when the drawing's probe data needs refreshing. Keeps no state.
#include <functional>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CartesianCurveGroup;
class CurveDrawing;
class CurveProbe;
class ICurveMediator;
class CurveRenderAttribute;
class DigitalDisplayTypeAttribute;
class EnumDisplayScheme;
class FontAttribute;
class IDraw3DDevice;
class IPlotDoc;
class IPlotRefreshContext;
class vgl_DrawFun;

class PLOT_API DigitalWaveformRenderer {
 public:
  using Segments = std::vector<CurveSegmentRenderData>;
  using LiteralTexts = std::vector<std::vector<AString>>;

  // The look of one enum value; codes without an entry of their own get the default one.
  struct EnumLevel {
    COLORREF color = 0;
    int lineStyle = 0;
    double height = 1.0;
  };

  // What goes into one bus interval: the text (empty: nothing) and its left edge.
  struct FittedText {
    AString text;
    int x = 0;
  };
  // Measures of the font at the drawing's scale.
  struct TextMeasure {
    std::function<double(const AString&)> length;
    double charWidth = 0.0;
  };

  void RenderEnum(const EnumDisplayScheme& scheme, const Segments& segments, vgl_DrawFun* df,
                  CurveProbe* probe, long drawingID, double depth, bool refresh) const;
  void RenderEvent(vgl_DrawFun* df, CurveProbe* probe, long drawingID, const Segments& segments,
                   double depth, bool refresh) const;
  void RenderEventSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df, const IPlotDoc* doc,
                          IDraw3DDevice* device, const Segments& segments, double depth) const;
  void RenderLiteral(const CartesianCurveGroup& group, const DigitalDisplayTypeAttribute& ddta,
                     const FontAttribute& font, long drawingID, CurveProbe* probe, vgl_DrawFun* df,
                     IDraw3DDevice* device, const IPlotRefreshContext& context,
                     const Segments& segments, const LiteralTexts& texts, double depth,
                     bool refresh) const;

  // A bus row of either digital drawing: the value texts in a copy of the mediator's legend
  // font, coloured by the plot's literal colour and highlighted as the render pass asks.
  void RenderLiteralRow(const CurveDrawing& drawing, const ICurveMediator* mediator,
                        const Segments& segments, const LiteralTexts& texts, vgl_DrawFun* df,
                        IDraw3DDevice* device, IPlotRefreshContext* context, bool highlight,
                        bool transparent, float transparency, bool refresh) const;
  // The font of the digital legend, taken from the mediator's stock legend source; false
  // (reported) without one.
  static bool GetLegendFont(FontAttribute& out, const ICurveMediator* mediator,
                            const IPlotDoc* doc);

  // The eight corners of an interval's outline between the band edges y0 < y1 (pixels).
  static std::vector<std::pair<int, int>> BusOutline(int left, int right, int y0, int y1);
  // The margin between an interval's edges and its text.
  static int BusTextMargin(int left, int right) { return right - left >= 3 ? 3 : 2; }
  // The text shown in the interval from left to right: whole when it fits, else its longest
  // prefix with ".." that fits, ".." alone, or nothing.
  static FittedText FitBusText(const AString& text, int left, int right,
                               const TextMeasure& measure);
};
