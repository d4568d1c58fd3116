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
//   Image: i = x, y, width, height, then the width x height pixels' bits
// Queries (GetMode, GetInteger, GetFloat) are logged with their answers and never replayed.
#include <span>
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
  BitmapSelect,
  Image
};

const char* vgl_OpName(vgl_Op op);
// Queries are logged with their answers and never replayed.
bool vgl_IsQuery(vgl_Op op);

// A call's numbers as the draw function has them, without copies: the integers and the floats
// of the layout above, each in at most two pieces (a call's fixed head, then its points).
struct vgl_CallData {
  explicit vgl_CallData(vgl_Op o) : op(o) {}
  vgl_CallData& Ints(std::span<const int> head, std::span<const int> more = {}) {
    ints = head;
    moreInts = more;
    return *this;
  }
  vgl_CallData& Floats(std::span<const float> head, std::span<const float> more = {}) {
    floats = head;
    moreFloats = more;
    return *this;
  }

  vgl_Op op;
  std::span<const int> ints;
  std::span<const int> moreInts;
  std::span<const float> floats;
  std::span<const float> moreFloats;
};

// Makes one recorded call on a draw function: the operation with its integers and floats laid
// out as above, and the text, style and bitmap of the calls that have them.
void vgl_PlayCall(vgl_DrawFun& df, vgl_Op op, const int* i, const float* f, const std::string& text,
                  const vgl_TextStyle& style, const vgl_Bitmap& bitmap);

struct vgl_DrawCall {
  vgl_DrawCall() = default;
  vgl_DrawCall(vgl_Op o, std::vector<int> ints, std::vector<float> floats, std::string t = {})
      : op(o), i(std::move(ints)), f(std::move(floats)), text(std::move(t)) {}
  explicit vgl_DrawCall(const vgl_CallData& data);

  vgl_Op op = vgl_Op::Flush;
  std::vector<int> i;
  std::vector<float> f;
  std::string text;
  vgl_TextStyle style;
  vgl_Bitmap bitmap;

  bool IsQuery() const { return vgl_IsQuery(op); }
  // Makes the same call on a draw function.
  void Play(vgl_DrawFun& df) const {
    vgl_PlayCall(df, op, i.data(), f.data(), text, style, bitmap);
  }
};
