#pragma once
// What the signal and the record drawings of a digital row share: the row's digital attribute,
// the cache filled in the row's own representation, and the event symbols.
#include "digital/IDigitalCurveDrawing.h"
#include "plot/PlotApi.h"

class CurveDigitalAttribute;
class CurveDrawing;
class CurveRenderAttribute;
class IDraw3DDevice;
class vgl_DrawFun;

namespace DigitalRowDrawingUtil {

// The digital attribute of the drawing's source; null without one.
PLOT_API const CurveDigitalAttribute* FindDigitalAttribute(const CurveDrawing& drawing);
// Fills an empty cache with the drawing's texts in the representation its attribute holds
// (reported and nothing done without one); a filled cache stays.
PLOT_API void UpdateLiteralCache(const CurveDrawing& drawing, const IDigitalRowTexts& texts,
                                 IDigitalCurveDrawing::LiteralStrings& cache);
// Only an "Event" row draws symbols, at its change times; a missing attribute is reported when
// asked.
PLOT_API void DrawEventSymbols(const CurveDrawing& drawing, const CurveRenderAttribute& cra,
                               vgl_DrawFun* df, IDraw3DDevice* device, bool reportMissing);

}  // namespace DigitalRowDrawingUtil
