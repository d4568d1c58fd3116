#pragma once
// Colour conversions between Win32 COLORREF (0x00BBGGRR) and the toolkit's float[3] in 0..1,
// and the limits of a draw function's orthographic projection.
#include "win32/WinTypes.h"

class vgl_DrawFun;

namespace core_vki {

void COLORREFToVkiColor(COLORREF color, float rgb[3]);
// Channels are clamped to 0..1 and rounded to the nearest byte.
COLORREF VkiColorToCOLORREF(const float rgb[3]);

// The orthographic limits (x0, x1, y0, y1, near, far) of the draw function's projection;
// false for a null draw function or a projection that is not orthographic.
bool GetProjectionLimits(const vgl_DrawFun* df, double& x0, double& x1, double& y0, double& y1,
                         double& z0, double& z1);

}  // namespace core_vki
