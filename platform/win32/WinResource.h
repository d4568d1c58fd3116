#pragma once
// A module's resources as data tables: strings, menus, accelerators, dialogs, cursors and
// bitmaps. An HINSTANCE names one ResourceModule; the Load* functions search it. MFC's module
// state (mfc/app/ModuleState.h) decides which module is current.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "win32/WinAccel.h"
#include "win32/WinMenu.h"
#include "win32/WinTypes.h"

// One menu item; a popup (MF_POPUP) holds its items.
struct ResMenuItem {
  std::string text;  // empty for separators
  UINT id = 0;
  UINT flags = 0;  // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_CHECKED
  std::vector<ResMenuItem> items;
};
struct ResMenu {
  std::string name;
  std::vector<ResMenuItem> items;  // the menu bar: usually one popup
};
// A column of a grid control's initialisation data: its cell kind (0 text, 1 check box, 2 menu,
// 3 colour, 7 button; -1 mixed: each cell has its own kind), its title and the text new cells
// start with.
struct ResGridColumn {
  int kind = 0;
  std::string title;
  std::string initialText;
};
struct ResControl {
  UINT id = 0;
  std::string kind;  // "BUTTON", "EDIT", "STATIC", "CHECKBOX", "COMBOBOX", "LISTBOX", "GRID" ...
  std::string text;
  DWORD style = 0;  // the control's own styles (ES_MULTILINE ...), added to WS_CHILD | WS_VISIBLE
  std::vector<ResGridColumn> gridColumns = {};  // a "GRID" control's column set
};
struct ResDialog {
  std::string caption;
  int width = 0;  // dialog units
  int height = 0;
  std::vector<ResControl> controls;
  // The template's font and its size in points; empty when the template names none.
  std::string fontName;
  int fontSize = 0;
};
struct ResCursor {
  int hotX = 0;
  int hotY = 0;
  int width = 32;
  int height = 32;
};
struct ResBitmap {
  int width = 0;
  int height = 0;
  int bitsPixel = 4;
  std::vector<COLORREF> pixels;  // empty: all black; else width*height, row 0 at the top
};

class ResourceModule {
 public:
  explicit ResourceModule(std::string name) : m_name(std::move(name)) {}
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  HINSTANCE Handle() const;
  static ResourceModule* FromHandle(HINSTANCE inst);  // null for null
  const std::string& Name() const { return m_name; }

  // Filling (a module's tables are filled once; a repeated id replaces the entry).
  void AddString(UINT id, std::string text) { m_strings[id] = std::move(text); }
  void AddMenu(UINT id, ResMenu menu) { m_menus[id] = std::move(menu); }
  void AddAccelerators(UINT id, std::vector<ACCEL> entries) { m_accels[id] = std::move(entries); }
  void AddDialog(UINT id, ResDialog dlg) { m_dialogs[id] = std::move(dlg); }
  void AddCursor(UINT id, ResCursor cursor) { m_cursors[id] = cursor; }
  void AddBitmap(UINT id, ResBitmap bmp) { m_bitmaps[id] = std::move(bmp); }

  // Lookups: null when the module has no such entry.
  const std::string* FindString(UINT id) const;
  const ResMenu* FindMenu(UINT id) const;
  const std::vector<ACCEL>* FindAccelerators(UINT id) const;
  const ResDialog* FindDialog(UINT id) const;
  const ResCursor* FindCursor(UINT id) const;
  const ResBitmap* FindBitmap(UINT id) const;

  const std::map<UINT, std::string>& Strings() const { return m_strings; }
  const std::map<UINT, ResMenu>& Menus() const { return m_menus; }

 private:
  std::string m_name;
  std::map<UINT, std::string> m_strings;
  std::map<UINT, ResMenu> m_menus;
  std::map<UINT, std::vector<ACCEL>> m_accels;
  std::map<UINT, ResDialog> m_dialogs;
  std::map<UINT, ResCursor> m_cursors;
  std::map<UINT, ResBitmap> m_bitmaps;
};

// Copies the string into buf (truncated, always NUL-terminated) and answers its length;
// 0 when absent. With max == 0 answers the length without copying.
int LoadString(HINSTANCE inst, UINT id, char* buf, int max);
// A new table the caller destroys; null when absent.
HACCEL LoadAccelerators(HINSTANCE inst, LPCSTR id);
// A new bitmap the caller deletes; null when absent.
HBITMAP LoadBitmap(HINSTANCE inst, LPCSTR id);
