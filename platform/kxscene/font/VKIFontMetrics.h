#pragma once
// Where a font's sizes come from. Two sources sit behind this interface: the real metrics of
// the installed fonts (through cairo and fontconfig, the ones images are drawn with) and a
// deterministic test metric (every character the same advance, height from the LOGFONT) that
// layout tests select so that their numbers do not depend on the machine.
// The process-wide current source is the real one until a test selects another; Reset puts
// the real one back.
#include <string>

struct vgl_TextStyle;

class VKIFontMetrics {
 public:
  virtual ~VKIFontMetrics() = default;

  // Ascent and descent (both positive, pixels) of the style's font at its em size.
  virtual void GetExtents(const vgl_TextStyle& style, double& ascent, double& descent) const = 0;
  // Pen advance of a UTF-8 text, pixels.
  virtual double GetAdvance(const vgl_TextStyle& style, const std::string& utf8) const = 0;
  // The pixels a UTF-8 text drawn in the style (turned by its angle) with its baseline's start
  // at (x, y) touches, x right and y down: columns [left, right), rows [top, bottom); all 0 when
  // it touches none. False when the source does not know (the caller keeps the text's box).
  virtual bool GetInk(const vgl_TextStyle& style, const std::string& utf8, double x, double y,
                      long& left, long& top, long& right, long& bottom) const;

  static const VKIFontMetrics& Real();
  static const VKIFontMetrics& Test();
  static const VKIFontMetrics& Current();
  static void SetCurrent(const VKIFontMetrics& metrics);
  static void Reset();
};

// The test metric: ascent 0.8 and descent 0.2 of the em size, so the character height is the
// em size; every character (code point) advances half the em size.
class VKITestFontMetrics : public VKIFontMetrics {
 public:
  static constexpr double kAscent = 0.8;
  static constexpr double kAdvance = 0.5;
  void GetExtents(const vgl_TextStyle& style, double& ascent, double& descent) const override;
  double GetAdvance(const vgl_TextStyle& style, const std::string& utf8) const override;
};

class VKIRealFontMetrics : public VKIFontMetrics {
 public:
  void GetExtents(const vgl_TextStyle& style, double& ascent, double& descent) const override;
  double GetAdvance(const vgl_TextStyle& style, const std::string& utf8) const override;
  bool GetInk(const vgl_TextStyle& style, const std::string& utf8, double x, double y, long& left,
              long& top, long& right, long& bottom) const override;
};
