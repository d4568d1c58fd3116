#pragma once
// The face through which the visibility dialog lists, shows and hides a view's named
// drawings and colour keys. The last five operations have the library's own behaviour for
// objects that are also a BasicDocBased3DView.
#include <vector>

#include "kxcore/string/AString.h"

class INamedDrawing3D;
class IColorKey;

class INamedDrawing3DVisibilityHelper {
 public:
  virtual ~INamedDrawing3DVisibilityHelper() = default;
  virtual AString GetWindowTitle(const AString& baseText) = 0;
  virtual void GetCategories(AString& defaultCategory, std::vector<AString>& categories) = 0;
  // Whether the view shows colour keys (the dialog then lists them too).
  virtual bool SupportsColorKeys() = 0;
  virtual void GetAllNamedDrawings(std::vector<INamedDrawing3D*>& out) = 0;
  virtual void HideDrawings(const std::vector<INamedDrawing3D*>& drawings) = 0;
  virtual void HideDrawing(INamedDrawing3D* drawing) = 0;
  virtual void ShowDrawings(const std::vector<INamedDrawing3D*>& drawings) = 0;
  virtual void ShowDrawing(INamedDrawing3D* drawing) = 0;
  virtual bool IsDrawingVisible(const INamedDrawing3D* drawing);
  virtual void GetAllColorKeys(std::vector<IColorKey*>& out);
  virtual void GetVisibleColorKeys(std::vector<IColorKey*>& out);
  virtual void ShowColorKey(IColorKey* key);
  virtual void HideColorKey(IColorKey* key);
};
