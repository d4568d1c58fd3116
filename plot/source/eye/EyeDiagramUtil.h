#pragma once
// The small eye utilities the eye plot's classes share: a curve's eye settings as the host
// keeps them for its trace, the eye sub-plot tag of a drawing or source, and the names and codes
// of the eye plot's two sub-views (0 the eye, 1 the full-waveform Cartesian sub-view).
//
// The queries translate the source's id into its trace and curve; when that fails, or the host
// does not know the setting, the caller's variables keep what they held, so their initial
// values are the defaults.
#include "kxcore/string/AString.h"
#include "plot/EyeSubPlotTag.h"
#include "plot/PlotApi.h"

class EyeDisplayTypeAttribute;
class IPlotDataSource;
class IPlotDoc;
class PlotAttributeServer;

// The unit interval and start offset (SI time) of the trace and curve; false when unknown.
PLOT_API bool QueryEyePeriod(double& unitInterval, double& startOffset, const IPlotDoc& doc,
                             const IPlotDataSource& source);
PLOT_API void QueryEyeDelay(bool& automatic, double& delay, const IPlotDoc& doc,
                            const IPlotDataSource& source);
PLOT_API void QueryEyeCrossingAmplitude(bool& automatic, double& amplitude, const IPlotDoc& doc,
                                        const IPlotDataSource& source);
PLOT_API void QueryEyeCenter(bool& automatic, double& center, const IPlotDoc& doc,
                             const IPlotDataSource& source);

// The plot's eye settings (the document attribute of id -1); null when it has none.
PLOT_API const EyeDisplayTypeAttribute* GetEyeDisplayTypeAttribute(const IPlotDoc& doc);

// The eye sub-plot kinds: the eye sub-view and the full-waveform (Cartesian) sub-view.
inline constexpr int kEyeSubPlotEye = 0;
inline constexpr int kEyeSubPlotCartesian = 1;

// "Eye" (code 4), "EyeCartesian" (code 0); any other kind is reported and answers "EyeUnknown"
// (code 5).
PLOT_API AString GetEyeSubViewName(int kind);
PLOT_API int GetEyeSubViewCode(int kind);
