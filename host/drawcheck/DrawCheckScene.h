#pragma once
// The fixed scene the check program draws: lines, polygons, gradients, XOR bands and the zoom
// band, symbols, arrows, a colour key and text, laid out on an 800 x 600 device in window
// pixels (y up).
class vgl_DrawFun;

constexpr int kDrawCheckWidth = 800;
constexpr int kDrawCheckHeight = 600;
// The XOR panel in window pixels (left, bottom, right, top). Its XOR bands are screen feedback,
// which pictures and printed pages leave out.
constexpr int kXorPanel[4] = {540, 60, 660, 310};

void DrawCheckScene(vgl_DrawFun& df);
