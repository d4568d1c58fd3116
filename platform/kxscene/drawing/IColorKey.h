#pragma once
// A colour key shown by a view: a bar of level colours with level values and a title. The
// view lays keys out, draws them and hit-tests them, and asks the key for its content.
#include <vector>

#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

class IDrawing3D;
class vis_Levels;
class vis_ColorMap;

class IColorKey {
 public:
  virtual ~IColorKey() = default;
  virtual AString GetTitle(AString& out) const = 0;
  virtual void SetupLevelsAndColorMap(vis_Levels* levels, vis_ColorMap* colorMap) = 0;
  // Appends the drawings the key belongs to.
  virtual void GetDrawings(std::vector<const IDrawing3D*>& out) const = 0;
  virtual void OnDoubleClick() = 0;
  virtual void OnClick();
  virtual bool IsShownByDefault() const = 0;
  virtual bool AreLevelsAutomatic() const = 0;
  virtual void OnLevelsChanged() = 0;
  // Whether the level labels are shown on a logarithmic scale.
  virtual bool IsLogScale() const;
  virtual bool ShowTitle() const;
  // The number of level labels wanted (out); true when the key chose it.
  virtual bool GetNumLabels(int& count) const;
  virtual int GetLabelPrecision() const;
  // The title font and the label font; false when the view's defaults are to be used.
  virtual bool GetFonts(LOGFONTA& titleFont, LOGFONTA& labelFont) const;
  // A unit text for the labels; false (out unchanged) when there is none.
  virtual bool GetUnitText(AString& out) const;
  virtual int GetLabelPosition() const;
  virtual int GetLevelMethod() const;
};
