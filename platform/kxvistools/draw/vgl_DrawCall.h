#pragma once
// One recorded draw-function call. Layout of the fields by operation:
//   Clear, Color: f = r, g, b            PointSize, LineStyle: i = value
//   LineWidth, Trans: f = value          PolyPoint: i = n; f = 3n point coordinates
//   PolyLine: i = type, n; f = points    Polygon: i = type, n, vtflag; f = points
//   PolygonColor: i = type, n, vtflag; f = 3n points then 3n colours
//   PolyLineDC, PolygonDC: i = type, n, then 3n offsets; f = the position
//   Text: f = position; text, style      Flush: nothing
//   SetMode, GetMode: i = mode, value (the answer for GetMode)
//   SetInteger, GetInteger: i = type, values     SetFloat, GetFloat: i = type; f = values
//   BitmapDefine: i = index; bitmap (a copy)     BitmapSelect: i = index
// Queries (GetMode, GetInteger, GetFloat) are logged with their answers and never replayed.
#include <string>
#include <utility>
#include <vector>

#include "kxvistools/draw/vgl_DrawFun.h"

enum class vgl_Op {
  Clear,
  Color,
  PointSize,
  LineStyle,
  LineWidth,
  Trans,
  PolyPoint,
  PolyLine,
  Polygon,
  PolygonColor,
  PolyLineDC,
  PolygonDC,
  Text,
  Flush,
  SetMode,
  GetMode,
  SetInteger,
  GetInteger,
  SetFloat,
  GetFloat,
  BitmapDefine,
  BitmapSelect
};

const char* vgl_OpName(vgl_Op op);

struct vgl_DrawCall {
  vgl_DrawCall() = default;
  vgl_DrawCall(vgl_Op o, std::vector<int> ints, std::vector<float> floats, std::string t = {})
      : op(o), i(std::move(ints)), f(std::move(floats)), text(std::move(t)) {}

  vgl_Op op = vgl_Op::Flush;
  std::vector<int> i;
  std::vector<float> f;
  std::string text;
  vgl_TextStyle style;
  vgl_Bitmap bitmap;

  bool IsQuery() const {
    return op == vgl_Op::GetMode || op == vgl_Op::GetInteger || op == vgl_Op::GetFloat;
  }
  // Makes the same call on a draw function.
  void Play(vgl_DrawFun& df) const;
};
