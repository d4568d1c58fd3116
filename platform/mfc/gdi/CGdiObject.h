#pragma once
// GDI objects: pens, brushes, fonts and bitmaps as plain records behind a handle.
#include "mfc/core/CObject.h"
#include "win32/WinGdi.h"

class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)

 public:
  CGdiObject() = default;
  ~CGdiObject() override { DeleteObject(); }
  HGDIOBJ m_hObject = nullptr;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  operator HGDIOBJ() const { return m_hObject; }
  virtual BOOL DeleteObject();  // FALSE when there is nothing to delete
  BOOL Attach(HGDIOBJ obj);
  HGDIOBJ Detach();

  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
};
