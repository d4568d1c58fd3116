/*
 * Keeps the state of a draw function and passes accepted calls on as numbers; this base code
 * paints nothing itself. A setter stores its value, clamped where needed, then logs what the
 * caller gave. Log hands the call to OnCall when WantsCalls says so, and to the attached display
 * list unless it is a query. The get calls read the same state back, and Project uses the stored
 * matrices and viewport to place a point in the window. The list and the draw function point at
 * each other, so RecordInto and the destructor go through the list's Attach and Detach.
 */
#include "kxvistools/draw/vgl_DrawFun.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_DrawCall.h"

namespace {

void Identity(float m[16]) {
  // Multiples of 5 (0, 5, 10, 15) are the diagonal of a 4 by 4 matrix.
  for (int k = 0; k < 16; ++k) m[k] = (k % 5 == 0) ? 1.0f : 0.0f;
}

// How many integers a type carries. It is also the validity test: 0 marks an unknown type, which
// SetInteger and GetInteger ignore.
int IntCount(int type) {
  switch (type) {
    case vgl_DrawFun::kIntViewport:
      return 4;
    case vgl_DrawFun::kIntPointSize:
    case vgl_DrawFun::kIntDevicePointSize:
    case vgl_DrawFun::kIntLineStyle:
    case vgl_DrawFun::kIntBitmap:
      return 1;
    default:
      return 0;
  }
}

int FloatCount(int type) {
  switch (type) {
    case vgl_DrawFun::kFloatModelView:
    case vgl_DrawFun::kFloatProjection:
      return 16;
    case vgl_DrawFun::kFloatColor:
      return 3;
    case vgl_DrawFun::kFloatLineWidth:
    case vgl_DrawFun::kFloatTrans:
      return 1;
    default:
      return 0;
  }
}

// The test that must pass before Coordinates or Offsets, which take the address of the first
// element and trust the count.
bool Points(int npts, const void* x) { return npts > 0 && x != nullptr; }

// The 3 * npts numbers of a point or offset array, as a call logs them.
std::span<const float> Coordinates(int npts, const float x[][3]) {
  return {&x[0][0], 3 * static_cast<std::size_t>(npts)};
}
std::span<const int> Offsets(int npts, const int dc[][3]) {
  return {&dc[0][0], 3 * static_cast<std::size_t>(npts)};
}

}  // namespace

vgl_DrawFun::vgl_DrawFun() {
  Identity(m_modelView);
  Identity(m_projection);
  m_modes[kModeZBuffer] = 1;
  m_modes[kModeZBufferWrite] = 1;
  m_modes[kModeAlphaBlend] = 1;
}

// Takes this object out of the list's writers, so that the list's destructor does not write
// through a dangling pointer.
vgl_DrawFun::~vgl_DrawFun() {
  if (m_pList) m_pList->Detach(this);
}

void vgl_DrawFun::OnCall(const vgl_DrawCall&) {}

// Callers ask this before building call data, so drawing with no list and no log costs little more
// than the state change.
bool vgl_DrawFun::Logging() const { return m_pList != nullptr || WantsCalls(); }

void vgl_DrawFun::Log(const vgl_CallData& data) {
  // Only a back end that keeps its own log gets the call as an object; a display list copies
  // the numbers as they are, so that recording a call allocates nothing of its own.
  if (WantsCalls()) OnCall(vgl_DrawCall(data));
  // Queries reach OnCall with their answers but not the list, whose replay would have no use for
  // them.
  if (m_pList && !vgl_IsQuery(data.op)) m_pList->Append(data);
}

// For calls with a text or a bitmap, which vgl_CallData has no room for.
void vgl_DrawFun::Log(vgl_DrawCall&& call) {
  if (WantsCalls()) OnCall(call);
  if (m_pList && !call.IsQuery()) m_pList->Append(call);
}

void vgl_DrawFun::RecordInto(vgl_DList* list) {
  // Recording into the same list again changes nothing; a null list just stops the recording.
  if (m_pList == list) return;
  if (m_pList) m_pList->Detach(this);
  m_pList = nullptr;
  if (list) list->Attach(this);  // sets m_pList
}

void vgl_DrawFun::Clear(const float c[3]) {
  // Clearing leaves no state behind, so without a log there is nothing to do.
  if (!c || !Logging()) return;
  Log(vgl_CallData(vgl_Op::Clear).Floats({c, 3}));
}

void vgl_DrawFun::Color(const float c[3]) {
  if (!c) return;
  // The state is kept even when nobody logs, so that a later GetFloat answers correctly.
  std::memcpy(m_color, c, sizeof m_color);
  if (Logging()) Log(vgl_CallData(vgl_Op::Color).Floats({c, 3}));
}

void vgl_DrawFun::PointSize(int size) {
  // The stored size is at least 1, but the caller's own number is logged. PointSize(0) stores 1
  // and logs 0, and a replay onto another draw function clamps it again in the same way.
  m_pointSize = size < 1 ? 1 : size;
  if (Logging()) Log(vgl_CallData(vgl_Op::PointSize).Ints({&size, 1}));
}

void vgl_DrawFun::LineStyle(int style) {
  // Styles outside 0 to 8 fall back to 0; the log again keeps the number as given.
  m_lineStyle = (style < 0 || style > 8) ? 0 : style;
  if (Logging()) Log(vgl_CallData(vgl_Op::LineStyle).Ints({&style, 1}));
}

void vgl_DrawFun::LineWidth(float width) {
  // Zero, negative and NaN widths all fail the comparison and become 1.
  m_lineWidth = width > 0.0f ? width : 1.0f;
  if (Logging()) Log(vgl_CallData(vgl_Op::LineWidth).Floats({&width, 1}));
}

void vgl_DrawFun::Trans(float transparency) {
  m_trans = transparency < 0.0f ? 0.0f : (transparency > 1.0f ? 1.0f : transparency);
  if (Logging()) Log(vgl_CallData(vgl_Op::Trans).Floats({&transparency, 1}));
}

void vgl_DrawFun::PolyPoint(int npts, const float x[][3]) {
  if (!Points(npts, x) || !Logging()) return;
  Log(vgl_CallData(vgl_Op::PolyPoint).Ints({&npts, 1}).Floats(Coordinates(npts, x)));
}

void vgl_DrawFun::PolyLine(int type, int npts, const float x[][3]) {
  if (!Points(npts, x)) return;
  // The hook runs before the call is logged, and also when nothing is logging. Lines given in
  // doubles reach it too, because PolyLineDouble ends here.
  if (m_polyLineFunc) m_polyLineFunc(m_obj, type, npts, x);
  const int head[] = {type, npts};
  if (Logging()) Log(vgl_CallData(vgl_Op::PolyLine).Ints(head).Floats(Coordinates(npts, x)));
}

void vgl_DrawFun::Polygon(int type, int npts, const float x[][3], int vtflag, const float[][3]) {
  if (!Points(npts, x) || !Logging()) return;
  const int head[] = {type, npts, vtflag};
  Log(vgl_CallData(vgl_Op::Polygon).Ints(head).Floats(Coordinates(npts, x)));
}

void vgl_DrawFun::PolygonColor(int type, int npts, const float x[][3], const float c[][3],
                               int vtflag, const float[][3]) {
  if (!Points(npts, x) || !c || !Logging()) return;
  const int head[] = {type, npts, vtflag};
  // Points first, then colours: vgl_PlayCall finds the colours at 3 * npts, so the two pieces must
  // not change places.
  Log(vgl_CallData(vgl_Op::PolygonColor)
          .Ints(head)
          .Floats(Coordinates(npts, x), Coordinates(npts, c)));
}

void vgl_DrawFun::PolyLineDouble(int type, int npts, const double x[][3]) {
  // A negative count gives an empty array, and PolyLine then rejects the call by the same count.
  std::vector<float> single(3 * static_cast<std::size_t>(npts > 0 ? npts : 0));
  // Flat index k is coordinate k % 3 of point k / 3: k = 7 is y of point 2.
  for (std::size_t k = 0; k < single.size(); ++k) single[k] = static_cast<float>(x[k / 3][k % 3]);
  PolyLine(type, npts, reinterpret_cast<const float(*)[3]>(single.data()));
}

void vgl_DrawFun::PolyLineDC(int type, int npts, const float x[3], const int dc[][3]) {
  if (!Points(npts, dc) || !x || !Logging()) return;
  const int head[] = {type, npts};
  // The head and the offsets become one run of integers, so the offsets start at index 2 on
  // replay.
  Log(vgl_CallData(vgl_Op::PolyLineDC).Ints(head, Offsets(npts, dc)).Floats({x, 3}));
}

void vgl_DrawFun::PolygonDC(int type, int npts, const float x[3], const int dc[][3]) {
  if (!Points(npts, dc) || !x || !Logging()) return;
  const int head[] = {type, npts};
  Log(vgl_CallData(vgl_Op::PolygonDC).Ints(head, Offsets(npts, dc)).Floats({x, 3}));
}

void vgl_DrawFun::Text(const float x[3], const char* utf8, const vgl_TextStyle& style) {
  if (!x || !utf8 || !Logging()) return;
  // The object owns a copy of the string, so the caller's buffer is not needed after the call.
  vgl_DrawCall c{vgl_Op::Text, {}, {x[0], x[1], x[2]}, utf8};
  c.style = style;
  Log(std::move(c));
}

void vgl_DrawFun::Image(int x, int y, int width, int height, const std::uint32_t* pixels) {
  // An image with an empty or oversized side is dropped whole rather than cropped. The sides are
  // checked before they are multiplied below.
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide || !pixels ||
      !Logging())
    return;
  const int head[] = {x, y, width, height};
  // The words' bits as integers: a list keeps a call's numbers as ints and floats only.
  const std::span<const int> bits{
      reinterpret_cast<const int*>(pixels),
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
  Log(vgl_CallData(vgl_Op::Image).Ints(head, bits));
}

void vgl_DrawFun::Flush() {
  if (Logging()) Log(vgl_CallData(vgl_Op::Flush));
}

// Valid modes run from 1 to kNumModes - 1; others read as 0.
int vgl_DrawFun::Mode(int mode) const { return (mode > 0 && mode < kNumModes) ? m_modes[mode] : 0; }

void vgl_DrawFun::SetMode(int mode, int value) {
  // A mode out of range is not stored but is still logged, so a list or a back end's own log sees
  // it.
  if (mode > 0 && mode < kNumModes) m_modes[mode] = value;
  const int logged[] = {mode, value};
  if (Logging()) Log(vgl_CallData(vgl_Op::SetMode).Ints(logged));
}

void vgl_DrawFun::GetMode(int mode, int* value) {
  if (!value) return;
  // For an unknown mode the caller's preset value stays, and that preset is what gets logged as
  // the answer.
  if (mode > 0 && mode < kNumModes) *value = m_modes[mode];
  const int logged[] = {mode, *value};
  if (Logging()) Log(vgl_CallData(vgl_Op::GetMode).Ints(logged));
}

void vgl_DrawFun::SetInteger(int type, const int* values) {
  const int n = IntCount(type);
  if (!values || n == 0) return;
  switch (type) {
    case kIntViewport:
      std::memcpy(m_viewport, values, sizeof m_viewport);
      break;
    case kIntPointSize:
      m_pointSize = values[0] < 1 ? 1 : values[0];
      break;
    case kIntLineStyle:
      m_lineStyle = (values[0] < 0 || values[0] > 8) ? 0 : values[0];
      break;
    // The device point size and the bitmap index have a count of 1 but cannot be set here;
    // returning now also keeps the attempt out of the log.
    default:
      return;  // read-only
  }
  if (Logging())
    Log(vgl_CallData(vgl_Op::SetInteger).Ints({&type, 1}, {values, static_cast<std::size_t>(n)}));
}

void vgl_DrawFun::GetInteger(int type, int* values) {
  const int n = IntCount(type);
  if (!values || n == 0) return;  // unknown queries leave the caller's preset alone
  switch (type) {
    case kIntViewport:
      std::memcpy(values, m_viewport, sizeof m_viewport);
      break;
    case kIntPointSize:
      values[0] = m_pointSize;
      break;
    case kIntDevicePointSize:
      values[0] = DevicePointSize();
      break;
    case kIntLineStyle:
      values[0] = m_lineStyle;
      break;
    case kIntBitmap:
      values[0] = m_bitmapIndex;
      break;
    default:
      break;
  }
  // Logged after the switch, so the entry holds the answer and not the caller's preset.
  if (Logging())
    Log(vgl_CallData(vgl_Op::GetInteger).Ints({&type, 1}, {values, static_cast<std::size_t>(n)}));
}

// Colour, line width and transparency share their fields with Color, LineWidth and Trans and
// follow the same limits, but are logged as SetFloat. As there, the log gets the values before
// clamping.
void vgl_DrawFun::SetFloat(int type, const float* values) {
  const int n = FloatCount(type);
  if (!values || n == 0) return;
  switch (type) {
    case kFloatModelView:
      std::memcpy(m_modelView, values, sizeof m_modelView);
      break;
    case kFloatProjection:
      std::memcpy(m_projection, values, sizeof m_projection);
      break;
    case kFloatColor:
      std::memcpy(m_color, values, sizeof m_color);
      break;
    case kFloatLineWidth:
      m_lineWidth = values[0] > 0.0f ? values[0] : 1.0f;
      break;
    case kFloatTrans:
      m_trans = values[0] < 0.0f ? 0.0f : (values[0] > 1.0f ? 1.0f : values[0]);
      break;
    default:
      return;
  }
  if (Logging())
    Log(vgl_CallData(vgl_Op::SetFloat)
            .Ints({&type, 1})
            .Floats({values, static_cast<std::size_t>(n)}));
}

void vgl_DrawFun::GetFloat(int type, float* values) {
  const int n = FloatCount(type);
  if (!values || n == 0) return;
  switch (type) {
    // Matrices are copied out as 16 floats, so the caller's array must have room for all of them.
    case kFloatModelView:
      std::memcpy(values, m_modelView, sizeof m_modelView);
      break;
    case kFloatProjection:
      std::memcpy(values, m_projection, sizeof m_projection);
      break;
    case kFloatColor:
      std::memcpy(values, m_color, sizeof m_color);
      break;
    case kFloatLineWidth:
      values[0] = m_lineWidth;
      break;
    case kFloatTrans:
      values[0] = m_trans;
      break;
    default:
      break;
  }
  if (Logging())
    Log(vgl_CallData(vgl_Op::GetFloat)
            .Ints({&type, 1})
            .Floats({values, static_cast<std::size_t>(n)}));
}

void vgl_DrawFun::BitmapDefine(int index, const vgl_Bitmap* bitmap) {
  if (index <= 0 || !bitmap) return;  // 0 is always solid
  int slot = 0;
  while (slot < m_numBitmaps && m_bitmaps[slot].index != index) ++slot;
  // A known index reuses its slot, so redefining works even when the table is full. A new index
  // with no slot left is ignored and not logged.
  if (slot == m_numBitmaps) {
    if (m_numBitmaps == static_cast<int>(sizeof m_bitmaps / sizeof m_bitmaps[0])) return;
    ++m_numBitmaps;
  }
  // The pattern is copied; the caller may change or delete its bitmap afterwards.
  m_bitmaps[slot] = {index, *bitmap};
  if (Logging()) {
    vgl_DrawCall c{vgl_Op::BitmapDefine, {index}, {}};
    c.bitmap = *bitmap;
    Log(std::move(c));
  }
}

void vgl_DrawFun::BitmapSelect(int index) {
  // An index that is not defined yet is accepted. SelectedBitmap gives null for it until
  // BitmapDefine supplies the pattern, and then finds it without another select.
  m_bitmapIndex = index < 0 ? 0 : index;
  if (Logging()) Log(vgl_CallData(vgl_Op::BitmapSelect).Ints({&index, 1}));
}

// Null means a solid fill: either index 0 is selected or the selected index has no definition.
const vgl_Bitmap* vgl_DrawFun::SelectedBitmap() const {
  if (m_bitmapIndex == 0) return nullptr;
  for (int k = 0; k < m_numBitmaps; ++k)
    if (m_bitmaps[k].index == m_bitmapIndex) return &m_bitmaps[k].bitmap;
  return nullptr;
}

void vgl_DrawFun::SetFunction(int func, vgl_PolyLineFunc f) {
  // Other function codes are ignored; a null function removes the hook.
  if (func == kFuncPolyLine) m_polyLineFunc = f;
}

// Takes a world point through the model-view matrix, then the projection, the division by w and
// the viewport. The sums are done in double although the matrices are float.
bool vgl_DrawFun::Project(const float x[3], double win[2]) const {
  // Column-major matrices: element (row r, column c) at index c * 4 + r.
  const double p[4] = {x[0], x[1], x[2], 1.0};
  double e[4], c[4];
  for (int r = 0; r < 4; ++r) {
    e[r] = 0.0;
    for (int k = 0; k < 4; ++k) e[r] += static_cast<double>(m_modelView[k * 4 + r]) * p[k];
  }
  for (int r = 0; r < 4; ++r) {
    c[r] = 0.0;
    for (int k = 0; k < 4; ++k) c[r] += static_cast<double>(m_projection[k * 4 + r]) * e[k];
  }
  // With w at zero the point has no place in the window; win is left untouched, so callers must
  // check the answer.
  if (c[3] == 0.0) return false;
  const double nx = c[0] / c[3], ny = c[1] / c[3];
  // Maps -1..1 onto the viewport. With identity matrices and viewport 0, 0, 200, 100, the point
  // (0.5, 0, 0) lands at 0 + 1.5 * 0.5 * 200 = 150 and 0 + 1 * 0.5 * 100 = 50.
  win[0] = m_viewport[0] + (nx + 1.0) * 0.5 * m_viewport[2];
  win[1] = m_viewport[1] + (ny + 1.0) * 0.5 * m_viewport[3];
  return true;
}

// True when window x does not depend on world y, window y does not depend on world x, and w
// depends on neither. Each window coordinate can then be worked out from its own axis alone, for a
// fixed z.
bool vgl_DrawFun::ProjectsAxesApart() const {
  // Which of world x and y each eye and clip coordinate of Project takes in. A zero entry adds
  // an exact zero to Project's sums, so a coordinate that does not take a world axis in comes
  // out the same to the last bit whatever that axis's value.
  struct Takes {
    bool x = false, y = false;
  };
  Takes eye[4], clip[4];
  // Column 0 of the matrix multiplies world x and column 1 world y. World z and the translation
  // are not tracked, as they do not tie x and y together.
  for (int r = 0; r < 4; ++r)
    eye[r] = {.x = m_modelView[r] != 0.0f, .y = m_modelView[4 + r] != 0.0f};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k)
      if (m_projection[k * 4 + r] != 0.0f) {
        // A clip coordinate takes in whatever its eye coordinates do. Terms that would cancel out
        // still count, so the answer can be false for such a matrix but is not wrongly true.
        clip[r].x = clip[r].x || eye[k].x;
        clip[r].y = clip[r].y || eye[k].y;
      }
  // Example: a rotation about z makes m_modelView[1] non-zero, so eye y takes in world x; a
  // diagonal projection carries that to clip[1].x and the answer is false.
  return !clip[0].y && !clip[1].x && !clip[3].x && !clip[3].y;
}

std::uint8_t vgl_DrawFun::PixelByte(float component) {
  // A fill's colour is kept in 16 bits a component, rounded, and its pixels take the high byte.
  if (!(component > 0.0f)) return 0;
  // Also keeps the conversion below within 16 bits; larger values would wrap when cut to a byte.
  if (component >= 1.0f) return 255;
  // Example: 0.5 gives 32767.5 + 0.5 = 32768, whose high byte is 128.
  return static_cast<std::uint8_t>(static_cast<unsigned>(component * 65535.0 + 0.5) >> 8);
}

// The caller owns the result and gives it back through vgl_DrawFunEnd, which also detaches it from
// its list.
vgl_DrawFun* vgl_DrawFunBegin() { return new vgl_DrawFun(); }
void vgl_DrawFunEnd(vgl_DrawFun* df) { delete df; }
void vgl_DrawFunAPI(vgl_DrawFun* df, int api) {
  if (df) df->SetAPI(api);
}
void vgl_DrawFunSetObj(vgl_DrawFun* df, void* obj) {
  if (df) df->SetObj(obj);
}
void vgl_DrawFunSet(vgl_DrawFun* df, int func, vgl_PolyLineFunc f) {
  if (df) df->SetFunction(func, f);
}
