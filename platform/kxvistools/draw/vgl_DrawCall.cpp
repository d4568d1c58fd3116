/*
 * Turns a recorded call back into a real one. vgl_PlayCall picks the draw-function method by
 * operation and points into the flat integer and float arrays, without copying and without
 * checking their lengths, so the caller must supply the layout the header gives. The display list
 * and vgl_DrawCall::Play both replay through it, which makes this switch the one place that has to
 * match how vgl_DrawFun logs its calls.
 */
#include "kxvistools/draw/vgl_DrawCall.h"

namespace {

using P3 = const float (*)[3];
using I3 = const int (*)[3];

P3 Pts(const float* f, std::size_t at = 0) { return reinterpret_cast<P3>(f + at); }

template <typename T>
std::vector<T> Joined(std::span<const T> head, std::span<const T> tail) {
  std::vector<T> all;
  all.reserve(head.size() + tail.size());
  all.insert(all.end(), head.begin(), head.end());
  all.insert(all.end(), tail.begin(), tail.end());
  return all;
}

}  // namespace

const char* vgl_OpName(vgl_Op op) {
  // Indexed by the enum's value, so the names must keep the order of vgl_Op.
  static const char* const kNames[] = {
      "Clear",     "Color",    "PointSize",    "LineStyle",    "LineWidth",  "Trans",
      "PolyPoint", "PolyLine", "Polygon",      "PolygonColor", "PolyLineDC", "PolygonDC",
      "Text",      "Flush",    "SetMode",      "GetMode",      "SetInteger", "GetInteger",
      "SetFloat",  "GetFloat", "BitmapDefine", "BitmapSelect", "Image"};
  return kNames[static_cast<int>(op)];
}

bool vgl_IsQuery(vgl_Op op) {
  return op == vgl_Op::GetMode || op == vgl_Op::GetInteger || op == vgl_Op::GetFloat;
}

// Joins the two pieces of each span pair into owned vectors, so the object stays valid after the
// caller's arrays are gone.
vgl_DrawCall::vgl_DrawCall(const vgl_CallData& data)
    : op(data.op), i(Joined(data.ints, data.moreInts)), f(Joined(data.floats, data.moreFloats)) {}

void vgl_PlayCall(vgl_DrawFun& df, vgl_Op op, const int* i, const float* f, const std::string& text,
                  const vgl_TextStyle& style, const vgl_Bitmap& bitmap) {
  switch (op) {
    case vgl_Op::Clear:
      df.Clear(f);
      break;
    case vgl_Op::Color:
      df.Color(f);
      break;
    case vgl_Op::PointSize:
      df.PointSize(i[0]);
      break;
    case vgl_Op::LineStyle:
      df.LineStyle(i[0]);
      break;
    case vgl_Op::LineWidth:
      df.LineWidth(f[0]);
      break;
    case vgl_Op::Trans:
      df.Trans(f[0]);
      break;
    case vgl_Op::PolyPoint:
      df.PolyPoint(i[0], Pts(f));
      break;
    case vgl_Op::PolyLine:
      df.PolyLine(i[0], i[1], Pts(f));
      break;
    case vgl_Op::Polygon:
      // The vtflag in i[2] is recorded but the array passed with it is not, so replay gives 0 and
      // null.
      df.Polygon(i[0], i[1], Pts(f), 0, nullptr);
      break;
    case vgl_Op::PolygonColor:
      // The colours follow the 3n coordinates: with 4 points they start at f + 12.
      df.PolygonColor(i[0], i[1], Pts(f), Pts(f, 3 * static_cast<std::size_t>(i[1])), 0, nullptr);
      break;
    case vgl_Op::PolyLineDC:
      // The offsets begin after type and count, three integers to a point.
      df.PolyLineDC(i[0], i[1], f, reinterpret_cast<I3>(i + 2));
      break;
    case vgl_Op::PolygonDC:
      df.PolygonDC(i[0], i[1], f, reinterpret_cast<I3>(i + 2));
      break;
    case vgl_Op::Text:
      df.Text(f, text.c_str(), style);
      break;
    case vgl_Op::Flush:
      df.Flush();
      break;
    case vgl_Op::SetMode:
      df.SetMode(i[0], i[1]);
      break;
    case vgl_Op::SetInteger:
      df.SetInteger(i[0], i + 1);
      break;
    case vgl_Op::SetFloat:
      df.SetFloat(i[0], f);
      break;
    case vgl_Op::BitmapDefine:
      df.BitmapDefine(i[0], &bitmap);
      break;
    case vgl_Op::BitmapSelect:
      df.BitmapSelect(i[0]);
      break;
    case vgl_Op::Image:
      // The pixels were logged as integers after the four-number head; the same bits are read back
      // as unsigned words.
      df.Image(i[0], i[1], i[2], i[3], reinterpret_cast<const std::uint32_t*>(i + 4));
      break;
    case vgl_Op::GetMode:
    case vgl_Op::GetInteger:
    case vgl_Op::GetFloat:
      break;  // queries are not replayed
  }
}
