#pragma once
// Short forms for writing menu tables.
#include <initializer_list>
#include <string>

#include "win32/WinResource.h"

namespace plotres {

inline ResMenuItem Item(UINT id, const char* text, UINT flags = 0) {
  ResMenuItem i;
  i.id = id;
  i.text = text;
  i.flags = flags;
  return i;
}

inline ResMenuItem Separator() {
  ResMenuItem i;
  i.flags = MF_SEPARATOR;
  return i;
}

inline ResMenuItem Popup(const char* text, std::initializer_list<ResMenuItem> items) {
  ResMenuItem i;
  i.text = text;
  i.flags = MF_POPUP;
  i.items = items;
  return i;
}

// A menu resource: a bar holding one popup named after the menu.
inline ResMenu Menu(const char* name, std::initializer_list<ResMenuItem> items) {
  ResMenu m;
  m.name = name;
  m.items.push_back(Popup(name, items));
  return m;
}

inline ACCEL Accel(BYTE flags, WORD key, WORD cmd) {
  ACCEL a;
  a.fVirt = static_cast<BYTE>(flags | FVIRTKEY);
  a.key = key;
  a.cmd = cmd;
  return a;
}

}  // namespace plotres
