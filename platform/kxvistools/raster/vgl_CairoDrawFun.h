#pragma once
// The rasteriser: a draw function that paints on a cairo surface, either an image (kept as an
// ARGB framebuffer and written as PNG), an SVG picture or a PDF document of one page per
// printed page. Its initial projection maps world coordinates to window pixels one to one
// (x right, y up from the bottom-left corner) over a viewport of the whole surface.
//
// SVG and PDF output stays vector: lines, fills, stipples (repeating patterns), symbols and
// text; only what the format cannot express (colour meshes in SVG) becomes an image of its own
// region, and so does a cloud of points (a density grid drawn a point a cell): more points in a
// row than kPointsAsImage would cost a square each, where their pixels cost far less. An Image
// goes in as an image on every surface.
//
// XOR drawing is a bitwise XOR of the colour into the image's pixels, so drawing the same
// primitive twice restores them. On SVG and PDF, XOR feedback on the front buffer (rubber
// bands, tracker outlines) is not drawn: it belongs to the screen. Other XOR drawing is applied
// to a raster copy of the page, and the region it changed goes into the picture as an image.
// Depth buffering is not emulated: primitives cover each other in the order they are drawn.
// Everything is clipped to the viewport.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kxvistools/draw/vgl_DrawFun.h"

struct _cairo;
struct _cairo_surface;

// Memory for an image's pixels, left unset. A large block lies on the processor's large pages
// where the system lends them: the first touch of a new 1920 x 1080 image then takes four page
// faults instead of some two thousand, which on a virtual machine cost more than painting the
// image many times over. Null when there is not enough memory.
struct vgl_PixelBytesFree {
  void operator()(unsigned char* bytes) const;
};
using vgl_PixelBytes = std::unique_ptr<unsigned char[], vgl_PixelBytesFree>;
vgl_PixelBytes vgl_AllocatePixelBytes(std::size_t bytes);

// Memory for the pixels of images of one size, kept by an owner that paints picture after
// picture (the host writing a view's PNG files): an image made on it takes pages already in use,
// where new memory costs a page fault at the first touch of each page, more than painting it.
// One image uses it at a time; an image of another size replaces it. Beside the pixels of an
// image on large pages, it keeps room on the same pages for writing the image as a file (the
// PNG writer's working memory and the file's bytes), which would otherwise take new pages a page
// fault each; a smaller image keeps none, as a large page would cost it more than it saves.
class vgl_ImageMemory {
 public:
  // `bytes` of memory, those of the last call when it asked for as many; null when there is
  // not enough memory.
  unsigned char* Take(std::size_t bytes);
  // The room beside the last Take's pixels, `size` bytes; null when there is none.
  unsigned char* Spare(std::size_t& size);

 private:
  static constexpr std::size_t kSpare = std::size_t{2} << 20;  // and the least image given it
  vgl_PixelBytes m_bytes;
  std::size_t m_size = 0;
  std::size_t m_spare = 0;
};

class vgl_CairoDrawFun : public vgl_DrawFun {
 public:
  enum class Kind { Image, SVG, PDF };

  // An image of width x height pixels, cleared to opaque white.
  vgl_CairoDrawFun(int width, int height);
  // An image of width x height pixels in `memory`, which outlives it. Its pixels are not
  // cleared: they are what the last image there left, or unset. Its first drawing clears them
  // all (Clear, as a view's background does), so that no pixel is painted twice over.
  vgl_CairoDrawFun(vgl_ImageMemory& memory, int width, int height);
  // An SVG or PDF file of width x height points (one point per device pixel).
  vgl_CairoDrawFun(Kind kind, const std::string& path, int width, int height);
  ~vgl_CairoDrawFun() override;

  Kind GetKind() const { return m_kind; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // False when the surface could not be made (bad size, unwritable file); Error says why.
  bool IsOk() const;
  std::string Error() const;

  // The device's pixel scale: query 16 answers it rounded (at least 1).
  void SetPixelScale(double scale) { m_pixelScale = scale; }

  // Image only: write the image as PNG; false with Error() set on failure.
  bool WritePNG(const std::string& path);
  // Image only: the same PNG file's bytes, for a caller that stores them itself.
  bool EncodePNG(std::string& bytes);
  // Image only: the same bytes, kept beside the pixels of the vgl_ImageMemory the image was made
  // in (until the next image there is taken or written) or by the image (until it goes or is
  // written again). No copy of them is made.
  bool EncodePNG(std::string_view& bytes);
  // Image only: the pixel at column x and row (from the top) as 0xAARRGGBB; 0 outside.
  std::uint32_t Pixel(int x, int row) const;
  // Image only: rows of premultiplied 0xAARRGGBB words, Stride() bytes apart; null otherwise.
  const unsigned char* Data() const;
  int Stride() const;

  // PDF: ends the current page; the next drawing goes on a new page.
  void ShowPage();
  // Completes an SVG or PDF file (also done by the destructor); false on a write error.
  bool Finish();

  void Clear(const float c[3]) override;
  void PolyPoint(int npts, const float x[][3]) override;
  void PolyLine(int type, int npts, const float x[][3]) override;
  void Polygon(int type, int npts, const float x[][3], int vtflag, const float vt[][3]) override;
  void PolygonColor(int type, int npts, const float x[][3], const float c[][3], int vtflag,
                    const float vt[][3]) override;
  void PolyLineDC(int type, int npts, const float x[3], const int dc[][3]) override;
  void PolygonDC(int type, int npts, const float x[3], const int dc[][3]) override;
  void Text(const float x[3], const char* utf8, const vgl_TextStyle& style) override;
  void Image(int x, int y, int width, int height, const std::uint32_t* pixels) override;
  void Flush() override;

 protected:
  int DevicePointSize() const override;

 private:
  struct Pt {
    double x, y;  // cairo user space: x right, y down from the top-left corner
  };
  // An image in `memory` when given, else in memory of its own cleared to white.
  void Init(Kind kind, const std::string& path, int width, int height, vgl_ImageMemory* memory);
  void ClearShadow();                                  // the raster copy of a vector page: white
  void PaintShadowRegion(int x, int y, int w, int h);  // into the picture, as an image
  bool Begin(bool lineLike);  // save, clip, XOR target; false when nothing is to be drawn
  void End();                 // applies an XOR mask, restores
  bool ToCairo(const float x[3], Pt& p) const;
  // Every point in cairo space; false (nothing to draw) when one cannot be placed.
  bool ToCairo(int npts, const float x[][3], std::vector<Pt>& p) const;
  // Device offsets from the point x (y up) in cairo space; false when x cannot be placed.
  bool OffsetsToCairo(int npts, const float x[3], const int dc[][3], std::vector<Pt>& p) const;
  void SetSource(const float rgb[3], bool lineLike);
  void ApplyLineStyle();
  // In the given colour, or the current one.
  void StrokeKind(int type, int npts, const Pt* p, const float* rgb = nullptr);
  // Whether a strip may be stroked as short pieces without a visible change.
  bool StrokesInPieces() const;
  static constexpr int kStripPiece = 32;  // lines per piece
  // A dense strip of a thin line (a reduced band: a few points per pixel column, up and down)
  // as the whole pixels it covers in each column: in each, the rows whose centres lie within
  // half a pixel of the strip, at least one, as a line drawn without antialiasing covers them.
  // Stroked, its near-vertical lines would each cover two columns in part, and the antialiased
  // parts leave lighter streaks in the band.
  void FillColumnSpans(int npts, const Pt* p);
  // Whether a long strip (more than a piece) has at least kDensePoints points per pixel column
  // it spans and runs one way across them (turning back by a pixel at most).
  static bool IsDenseStrip(int npts, const Pt* p);
  static constexpr double kDensePoints = 2.0;
  void FillOrOutline(int npts, const Pt* p, const float* rgb = nullptr);
  // A polygon of one colour: outlined as a loop or filled, as the polygon mode says.
  void DrawPolygon(int npts, const Pt* p);
  // Points wait until something else is drawn, the pixels are read or the page ends. On a
  // vector page a few are written as squares, one path a call as on an image; more than
  // kPointsAsImage in a row go in as one image of the region they cover. On an image they are
  // filled one path a call, as each call alone would fill them, inside one clip: a cloud of
  // thousands of one-point calls costs no clip of its own a point. Points wholly outside the
  // viewport are dropped.
  void QueuePoints(int npts, const float x[][3]);
  void DrawQueuedPoints();
  void FillPointRuns(_cairo* cr) const;  // the queued squares, clipped to the viewport
  // The calls an image's queue holds at most before they are filled.
  static constexpr std::size_t kImagePointRuns = 1 << 16;
  static constexpr std::size_t kPointsAsImage = 4096;
  struct PointRun {
    std::size_t end = 0;  // the run's points end here in m_queuedPoints
    double size = 1.0;    // square side in pixels
    double rgba[4] = {};
  };
  std::vector<Pt> m_queuedPoints;
  std::vector<PointRun> m_pointRuns;
  double m_pointClip[4] = {};  // x, y, width, height (cairo space) of the queued points' viewport

  Kind m_kind = Kind::Image;
  int m_width = 0;
  int m_height = 0;
  double m_pixelScale = 1.0;
  // The image's own pixels (unless they are in a vgl_ImageMemory), or the raster copy's of a
  // vector page, left unset where they are made: they are painted white at once, and cairo
  // would first fill its own with zeros, a pass over the whole image for nothing.
  vgl_PixelBytes m_pixels;
  vgl_ImageMemory* m_memory = nullptr;  // the memory the image's pixels are in, if kept there
  std::string m_png;                    // the PNG file's bytes when not kept in m_memory
  _cairo_surface* m_surface = nullptr;  // drawn on: the image, or both of the two below
  _cairo_surface* m_vector = nullptr;   // SVG or PDF
  _cairo_surface* m_shadow = nullptr;   // the vector page as pixels, for XOR drawing
  _cairo* m_cr = nullptr;
  // While an XOR primitive is drawn: the mask it is drawn into, and the context on it.
  _cairo_surface* m_xorMask = nullptr;
  _cairo* m_xorCr = nullptr;
  _cairo* m_cur = nullptr;  // the context the current primitive draws on
  std::string m_error;
  bool m_finished = false;
};
