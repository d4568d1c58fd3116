/*
 * Creates, loads and wraps bitmaps whose pixels live in a BitmapData record found through the
 * handle. Loading and creating end in Attach, which refuses a null handle, so a failed call leaves
 * the object empty and answers FALSE. The byte and dimension accessors look the record up on each
 * call and answer zero when there is none.
 */
#include "mfc/gdi/CBitmap.h"

#include <cstring>
#include <map>
#include <memory>

#include "mfc/app/ModuleState.h"
#include "mfc/gdi/CDC.h"
#include "win32/WinResource.h"
#include "win32/WinSystem.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CBitmap* CBitmap::FromHandle(HBITMAP bmp) {
  static std::map<HBITMAP, std::unique_ptr<CBitmap>> temps;
  for (auto it = temps.begin(); it != temps.end();)  // forget wrappers of dead bitmaps
    if (!GetBitmapData(it->first)) {
      // Clearing the handle first keeps the wrapper's destructor from passing a dead handle to
      // ::DeleteObject.
      it->second->m_hObject = nullptr;
      it = temps.erase(it);
    } else {
      ++it;
    }
  if (!GetBitmapData(bmp)) return nullptr;
  auto& slot = temps[bmp];
  if (!slot) {
    slot = std::make_unique<CBitmap>();
    slot->m_hObject = bmp;
  }
  return slot.get();
}

BOOL CBitmap::LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCE(id)); }

BOOL CBitmap::LoadBitmap(const char* id) {
  // Checked before loading: Attach would refuse the new handle when one is held, and nothing would
  // then free it.
  if (m_hObject) return FALSE;
  HINSTANCE inst = AfxFindResourceHandle(id, RT_BITMAP);
  HBITMAP h = inst ? ::LoadBitmap(inst, id) : nullptr;
  return Attach(h);
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits) {
  if (m_hObject) return FALSE;
  return Attach(::CreateBitmap(width, height, planes, bitsPixel, bits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  const int bpp = dc ? dc->GetDeviceCaps(BITSPIXEL) : 32;
  return CreateBitmap(width, height, 1, static_cast<UINT>(bpp > 0 ? bpp : 32), nullptr);
}

int CBitmap::GetBitmap(BITMAP* out) const {
  return m_hObject ? ::GetObject(m_hObject, static_cast<int>(sizeof(BITMAP)), out) : 0;
}

CSize CBitmap::GetBitmapDimension() const {
  const BitmapData* d = GetData();
  return d ? CSize(d->width, d->height) : CSize();
}

DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const {
  const BitmapData* d = GetData();
  if (!d || !bits) return 0;
  // count is in bytes: a 10 by 10 bitmap holds 100 * sizeof(COLORREF), and a larger request is cut
  // to that.
  const DWORD n = std::min<DWORD>(count, static_cast<DWORD>(d->pixels.size() * sizeof(COLORREF)));
  std::memcpy(bits, d->pixels.data(), n);
  return n;
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits) {
  BitmapData* d = GetData();
  if (!d || !bits) return 0;
  const DWORD n = std::min<DWORD>(count, static_cast<DWORD>(d->pixels.size() * sizeof(COLORREF)));
  std::memcpy(d->pixels.data(), bits, n);
  return n;
}
