/*
 * Turns a module handle and a resource id into data from that module's tables. Each Load function
 * casts the handle back to its ResourceModule, finds the entry with the matching Find method and
 * builds the caller's text, accelerator table or bitmap from it.
 */
#include "win32/WinResource.h"

#include <cstring>

#include "win32/WinGdi.h"

// A module handle is the module's own address; only ResourceModule objects make handles.
HINSTANCE ResourceModule::Handle() const {
  return reinterpret_cast<HINSTANCE>(const_cast<ResourceModule*>(this));
}

ResourceModule* ResourceModule::FromHandle(HINSTANCE inst) {
  // The cast checks nothing: inst must be null or come from Handle() of a module that still
  // exists.
  return reinterpret_cast<ResourceModule*>(inst);
}

namespace {
// The pointer leads into the map itself, so it stays good while other ids are added, for as long
// as the module lives.
template <class M>
const typename M::mapped_type* Lookup(const M& m, UINT id) {
  auto it = m.find(id);
  return it == m.end() ? nullptr : &it->second;
}

UINT IdOf(LPCSTR id) {
  return IS_INTRESOURCE(id) ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(id)) : 0;
}
}  // namespace

const std::string* ResourceModule::FindString(UINT id) const { return Lookup(m_strings, id); }
const ResMenu* ResourceModule::FindMenu(UINT id) const { return Lookup(m_menus, id); }
const std::vector<ACCEL>* ResourceModule::FindAccelerators(UINT id) const {
  return Lookup(m_accels, id);
}
const ResDialog* ResourceModule::FindDialog(UINT id) const { return Lookup(m_dialogs, id); }
const ResCursor* ResourceModule::FindCursor(UINT id) const { return Lookup(m_cursors, id); }
const ResBitmap* ResourceModule::FindBitmap(UINT id) const { return Lookup(m_bitmaps, id); }

int LoadString(HINSTANCE inst, UINT id, char* buf, int max) {
  const ResourceModule* mod = ResourceModule::FromHandle(inst);
  const std::string* s = mod ? mod->FindString(id) : nullptr;
  if (!s) {
    if (buf && max > 0) buf[0] = '\0';
    return 0;
  }
  const int len = static_cast<int>(s->size());
  if (!buf || max <= 0) return len;
  // One byte is kept for the terminator: with max 4, "Hello" is cut to "Hel" and 3 is returned.
  const int n = len < max - 1 ? len : max - 1;
  std::memcpy(buf, s->data(), static_cast<std::size_t>(n));
  buf[n] = '\0';
  return n;
}

HACCEL LoadAccelerators(HINSTANCE inst, LPCSTR id) {
  const ResourceModule* mod = ResourceModule::FromHandle(inst);
  const std::vector<ACCEL>* a = mod ? mod->FindAccelerators(IdOf(id)) : nullptr;
  if (!a) return nullptr;
  return CreateAcceleratorTable(a->data(), static_cast<int>(a->size()));
}

HBITMAP LoadBitmap(HINSTANCE inst, LPCSTR id) {
  const ResourceModule* mod = ResourceModule::FromHandle(inst);
  const ResBitmap* b = mod ? mod->FindBitmap(IdOf(id)) : nullptr;
  if (!b) return nullptr;
  HBITMAP h = CreateBitmap(b->width, b->height, 1, static_cast<UINT>(b->bitsPixel), nullptr);
  BitmapData* d = GetBitmapData(h);
  // Copied only when the counts agree; an entry without pixels leaves the new bitmap as
  // CreateBitmap made it.
  if (d && b->pixels.size() == d->pixels.size()) d->pixels = b->pixels;
  return h;
}
