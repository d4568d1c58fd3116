#pragma once
// The fixed scene the check program draws: lines, polygons, gradients, XOR bands, symbols,
// arrows and text, laid out on an 800 x 600 device in window pixels (y up).
class vgl_DrawFun;

constexpr int kDrawCheckWidth = 800;
constexpr int kDrawCheckHeight = 600;

void DrawCheckScene(vgl_DrawFun& df);
