#pragma once
// The toolkit's draw function: the surface every drawing draws on. The base class is a usable
// draw function by itself (a local object, or one from vgl_DrawFunBegin): it holds the drawing
// state, appends every call to the display list it is attached to, and hands polylines to a
// polyline handler when one is set. Back ends (the recorder, the cairo rasteriser) derive from
// it and override the primitives; an override calls the base first so state, recording and the
// handler keep working.
//
// Points are float triples in world coordinates. A raster back end projects them through the
// model-view and projection matrices and the viewport to window pixels (y up) and flips them to
// image rows (row = height - y). Device-offset primitives place integer pixel offsets (x right,
// y up) around one projected point; the offsets are used as given (callers scale them).

#include <cstdint>

#include "kxvistools/draw/vgl_Bitmap.h"

class vgl_DList;
struct vgl_DrawCall;
struct vgl_CallData;

// The polyline handler of function 18: (object, line kind, vertex count, vertices).
using vgl_PolyLineFunc = void (*)(void* obj, int type, int npts, const float x[][3]);

// The font a text call is drawn with; filled by the 3D view library's fonts.
struct vgl_TextStyle {
  char face[32] = {};  // family name as asked for ("Arial" resolves to Liberation Sans)
  float size = 12.0f;  // em size in device pixels
  int weight = 400;    // 400 normal, 600 and above bold
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  float angle = 0.0f;  // degrees, counter-clockwise
};

class vgl_DrawFun {
 public:
  // Line kinds of PolyLine and PolyLineDC.
  static constexpr int kLineStrip = 0;     // connected through all points
  static constexpr int kLineLoop = 1;      // strip closed back to the first point
  static constexpr int kLineSegments = 2;  // separate lines from points taken two by two

  // Modes of GetMode/SetMode (0 off, 1 on unless noted).
  static constexpr int kModeZBuffer = 1;          // depth test
  static constexpr int kModeZBufferWrite = 2;     // depth writes
  static constexpr int kModeXOR = 3;              // bitwise XOR drawing
  static constexpr int kModeFrontBuffer = 4;      // draw on the shown buffer
  static constexpr int kModePolygon = 5;          // 0 filled, 1 outlined
  static constexpr int kModeLinePtTextTrans = 6;  // transparency also on lines, points, text
  static constexpr int kModeAlphaBlend = 7;       // alpha-blended transparency
  static constexpr int kModeLineDrawing = 8;
  static constexpr int kNumModes = 9;

  // Integer settings and queries (GetInteger/SetInteger).
  static constexpr int kIntViewport = 12;         // x, y, width, height (window pixels)
  static constexpr int kIntPointSize = 15;        // the point size (settable)
  static constexpr int kIntDevicePointSize = 16;  // the device's pixel size: 1 on screens
  static constexpr int kIntLineStyle = 17;        // 0..8 (settable)
  static constexpr int kIntBitmap = 18;           // selected fill bitmap, 0 solid (query)

  // Float settings and queries (GetFloat/SetFloat).
  static constexpr int kFloatModelView = 10;   // 16 floats, column-major
  static constexpr int kFloatProjection = 11;  // 16 floats, column-major
  static constexpr int kFloatColor = 22;       // red, green, blue in 0..1
  static constexpr int kFloatLineWidth = 23;   // pixels (settable)
  static constexpr int kFloatTrans = 24;       // 0 opaque .. 1 invisible (settable)

  // The only handler function: polylines.
  static constexpr int kFuncPolyLine = 18;
  // Object type under which a draw function is bound to lists and glyphs.
  static constexpr int kObjectDrawFun = 3000;

  vgl_DrawFun();
  virtual ~vgl_DrawFun();
  vgl_DrawFun(const vgl_DrawFun&) = delete;
  vgl_DrawFun& operator=(const vgl_DrawFun&) = delete;

  // Primitives.
  virtual void Clear(const float c[3]);
  virtual void Color(const float c[3]);
  virtual void PointSize(int size);
  virtual void LineStyle(int style);
  virtual void LineWidth(float width);
  virtual void Trans(float transparency);
  virtual void PolyPoint(int npts, const float x[][3]);
  virtual void PolyLine(int type, int npts, const float x[][3]);
  // Vertices in double precision, where a computation (contouring) has them so; a draw function
  // that keeps vertices may take them as they are, the others draw them as PolyLine does in
  // single precision.
  virtual void PolyLineDouble(int type, int npts, const double x[][3]);
  // type 0; the trailing flag and array (normals) are accepted and ignored.
  virtual void Polygon(int type, int npts, const float x[][3], int vtflag, const float vt[][3]);
  // One colour per corner, interpolated across the polygon.
  virtual void PolygonColor(int type, int npts, const float x[][3], const float c[][3], int vtflag,
                            const float vt[][3]);
  virtual void PolyLineDC(int type, int npts, const float x[3], const int dc[][3]);
  virtual void PolygonDC(int type, int npts, const float x[3], const int dc[][3]);
  // UTF-8 text with its baseline starting at the projected point.
  virtual void Text(const float x[3], const char* utf8, const vgl_TextStyle& style);
  // A picture made pixel by pixel (a density grid painted as its pixels): width x height
  // premultiplied 0xAARRGGBB words, rows from the top, one a device pixel, with the bottom-left
  // one on window pixel (x, y) (the pixel whose centre window place (x, y) is, y up). Drawn over
  // what is there and clipped as points are (the viewport with the column and row beyond its far
  // edges); its pixels carry their own alpha, so the current colour and transparency do not apply.
  // Nothing is drawn of an empty image or one wider or taller than kMaxImageSide.
  virtual void Image(int x, int y, int width, int height, const std::uint32_t* pixels);
  static constexpr int kMaxImageSide = 32767;
  virtual void Flush();

  // Settings and queries.
  virtual void SetMode(int mode, int value);
  virtual void GetMode(int mode, int* value);
  virtual void SetInteger(int type, const int* values);
  virtual void GetInteger(int type, int* values);
  virtual void SetFloat(int type, const float* values);
  virtual void GetFloat(int type, float* values);

  // Fill bitmaps (stipple): register under an index (the pattern is copied, so the bitmap
  // may be ended at once), select one; index 0 is solid. At most 8 indices are kept.
  virtual void BitmapDefine(int index, const vgl_Bitmap* bitmap);
  virtual void BitmapSelect(int index);

  // Handler API (vgl_DrawFunAPI, vgl_DrawFunSetObj, vgl_DrawFunSet).
  void SetAPI(int api) { m_api = api; }
  int GetAPI() const { return m_api; }
  void SetObj(void* obj) { m_obj = obj; }
  void SetFunction(int func, vgl_PolyLineFunc f);

  // Projection of a world point to window pixels (y up) with the current matrices and
  // viewport; false when the point cannot be projected (w = 0).
  bool Project(const float x[3], double win[2]) const;
  // Whether the matrices keep the axes apart: a projected point's window x then depends on its
  // world x alone, and its window y on its world y alone, to the last bit, whatever the other
  // coordinate (its world z is kept the same).
  bool ProjectsAxesApart() const;
  // A colour component (0 to 1) as the byte of an image pixel that a solid fill of the colour
  // leaves, so that an Image made of them shows the colour exactly as a fill of it would.
  static std::uint8_t PixelByte(float component);

  // Current state, for back ends and render contexts.
  const float* CurrentColor() const { return m_color; }
  int CurrentPointSize() const { return m_pointSize; }
  int CurrentLineStyle() const { return m_lineStyle; }
  float CurrentLineWidth() const { return m_lineWidth; }
  float CurrentTrans() const { return m_trans; }
  int Mode(int mode) const;
  const float* ModelView() const { return m_modelView; }
  const float* Projection() const { return m_projection; }
  const int* Viewport() const { return m_viewport; }
  const vgl_Bitmap* SelectedBitmap() const;
  int SelectedBitmapIndex() const { return m_bitmapIndex; }

  // Display-list recording (vgl_DListDrawFun); null detaches.
  void RecordInto(vgl_DList* list);
  vgl_DList* RecordingList() const { return m_pList; }

 protected:
  // The value of query 16; back ends on scaled devices answer more than 1.
  virtual int DevicePointSize() const { return 1; }
  // A back end that keeps its own log of every call (queries included) answers true and
  // receives each call in OnCall.
  virtual bool WantsCalls() const { return false; }
  virtual void OnCall(const vgl_DrawCall& call);

 private:
  float m_color[3] = {0.0f, 0.0f, 0.0f};
  int m_pointSize = 1;
  int m_lineStyle = 0;
  float m_lineWidth = 1.0f;
  float m_trans = 0.0f;
  int m_modes[kNumModes] = {};
  float m_modelView[16];
  float m_projection[16];
  int m_viewport[4] = {0, 0, 1, 1};
  int m_bitmapIndex = 0;
  struct BitmapSlot {
    int index;
    vgl_Bitmap bitmap;
  };
  BitmapSlot m_bitmaps[8] = {};
  int m_numBitmaps = 0;
  int m_api = 0;
  void* m_obj = nullptr;
  vgl_PolyLineFunc m_polyLineFunc = nullptr;
  vgl_DList* m_pList = nullptr;
  friend class vgl_DList;
  bool Logging() const;
  void Log(const vgl_CallData& data);
  // The calls with a text, a style or a bitmap.
  void Log(vgl_DrawCall&& call);
};

// A plain draw function that records into whatever list it is attached to.
vgl_DrawFun* vgl_DrawFunBegin();
void vgl_DrawFunEnd(vgl_DrawFun* df);
void vgl_DrawFunAPI(vgl_DrawFun* df, int api);
void vgl_DrawFunSetObj(vgl_DrawFun* df, void* obj);
void vgl_DrawFunSet(vgl_DrawFun* df, int func, vgl_PolyLineFunc f);
