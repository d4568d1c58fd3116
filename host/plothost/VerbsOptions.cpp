// Verbs of the options sheet's pages: edits, font choices and restores that the next `options`
// makes on its pages as a user would before it presses OK or Cancel, and listings of a page's
// grid as the sheet shows it.
#include <cstdio>
#include <sstream>

#include "ScenarioRunner.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxfacekit/prop/CVelmarFontDialog.h"
#include "mfc/dlg/CPropertyPage.h"
#include "mfc/dlg/CPropertySheet.h"
#include "mfc/menu/CMenu.h"
#include "mfc/modal/ModalDriver.h"

namespace {

using Error = ScenarioRunner::Error;

// The sheet's pages in its order, with their grid and "Restore Defaults" controls.
struct OptionsPage {
  const char* name;
  UINT grid;
  UINT restore;
};
// The index into this table is also the index passed to SetActivePage and GetPage, so the entries
// must stay in the order of the sheet's pages.
const OptionsPage kOptionsPages[] = {
    {"Curve", 45429, 45430},   {"Axis", 45431, 45432},         {"Grid", 45433, 45434},
    {"Header", 45435, 45436},  {"Note", 45437, 45438},         {"Legend", 45439, 45440},
    {"Marker", 45441, 45442},  {"Marker Table", 45443, 45444}, {"Digital", 45566, 45567},
    {"General", 45445, 45446}, {"Table", 45448, 45449}};

// Finds a page by its exact name, case included. An unknown name raises an error listing the known
// ones, and the handlers call this before they queue anything, so a misspelt page fails at its own
// verb and not when the sheet opens.
int PageIndex(const std::string& name) {
  for (int i = 0; i < static_cast<int>(std::size(kOptionsPages)); ++i)
    if (name == kOptionsPages[i].name) return i;
  std::string known;
  for (const OptionsPage& page : kOptionsPages)
    known += std::string(known.empty() ? "" : ", ") + page.name;
  throw Error("PAGE must be one of " + known + ", not '" + name + "'");
}

// The page shown (created on first showing) and its grid.
CPropertyPage& ShowPage(CPropertySheet& sheet, int index) {
  sheet.SetActivePage(index);
  CPropertyPage* page = sheet.GetPage(index);
  if (!page || !page->GetSafeHwnd()) throw Error("the options sheet did not show its page");
  return *page;
}

// The cast gives null both when the page has no such control and when the control is of another
// class, so one check covers the two.
CVelmarGrid& GridOf(CPropertyPage& page, int index) {
  auto* grid =
      dynamic_cast<CVelmarGrid*>(page.GetDlgItem(static_cast<int>(kOptionsPages[index].grid)));
  if (!grid) throw Error(std::string("the page ") + kOptionsPages[index].name + " has no grid");
  return *grid;
}

const char* CellKindName(long kind) {
  switch (kind) {
    case CVelmarGrid::kCheckboxCell:
      return "checkbox";
    case CVelmarGrid::kMenuCell:
      return "menu";
    case CVelmarGrid::kColorCell:
      return "color";
    case CVelmarGrid::kButtonCell:
      return "button";
    default:
      return "text";
  }
}

// Gives a cell's value as text by its kind: a checkbox as true or false, a colour as eight hex
// digits, so 255 becomes 0x000000FF. Menu, button and plain cells all give their text.
std::string CellValue(const CVelmarGrid& grid, long row, long column) {
  char text[16];
  switch (grid.GetCellKind(row, column)) {
    case CVelmarGrid::kCheckboxCell:
      return grid.GetCheckboxCell(row, column) ? "true" : "false";
    case CVelmarGrid::kColorCell:
      std::snprintf(text, sizeof text, "0x%08lX",
                    static_cast<unsigned long>(grid.GetCellValue(row, column)));
      return text;
    default:
      return grid.GetCellText(row, column).GetString();
  }
}

}  // namespace

// Each of these verbs works in two stages. The handler checks its arguments, appends a closure to
// m_optionsActions and prints "queued"; the closure later receives the open sheet, shows its page,
// acts on it and prints a line of its own. The closures copy the arguments, since those need not
// outlive the handler, and hold only the output stream by reference, so the stream must outlive
// the queue.
void ScenarioRunner::AddOptionsVerbs() {
  Add("options-edit", 4, 4, "options-edit PAGE ROW COL VALUE", &ScenarioRunner::OptionsEdit);
  Add("options-font", 6, 6,
      "options-font PAGE ROW FACE POINTS bold|italic|bold-italic|regular COLOUR|cancel",
      &ScenarioRunner::OptionsFont);
  Add("options-restore", 1, 1, "options-restore PAGE", &ScenarioRunner::OptionsRestore);
  Add("options-show", 1, 1, "options-show PAGE", &ScenarioRunner::OptionsShow);
  Add("options-menu", 4, 40, "options-menu PAGE ROW COL ITEM [ROW...]",
      &ScenarioRunner::OptionsMenu);
}

void ScenarioRunner::OptionsEdit(const Args& a) {
  const int index = PageIndex(a[0]);
  const long row = ToInt(a[1], "ROW", 0, 1000);
  const long column = ToInt(a[2], "COL", 0, 100);
  const std::string value = a[3];
  // A local reference lets the closure capture the stream itself; naming m_out inside would
  // capture the runner's this pointer instead.
  std::ostream& out = m_out;
  m_optionsActions.push_back([=, &out](CPropertySheet& sheet) {
    CVelmarGrid& grid = GridOf(ShowPage(sheet, index), index);
    // The row and column were only checked against broad limits, as the grid is not there yet at
    // queuing time. Whether the edit is accepted is the grid's answer.
    const bool taken = grid.SimulateEdit(row, column, value);
    out << "options-edit " << kOptionsPages[index].name << " " << row << " " << column << ": "
        << (taken ? "edited" : "refused") << "\n";
  });
  m_out << "options-edit " << a[0] << " " << row << " " << column << ": queued\n";
}

void ScenarioRunner::OptionsFont(const Args& a) {
  const int index = PageIndex(a[0]);
  const long row = ToInt(a[1], "ROW", 0, 1000);
  const std::string face = a[2];
  // The size becomes a negative lfHeight, which in Windows means character height and not cell
  // height. Adding 36, half of 72, rounds to the nearest pixel: 11 points give (1056 + 36) / 72 =
  // 15, so the height is -15.
  const int points = ToInt(a[3], "POINTS", 1, 1000);
  // Although this is a reference into the arguments, the closure's capture by value copies the
  // string itself.
  const std::string& style = a[4];
  if (style != "bold" && style != "italic" && style != "bold-italic" && style != "regular")
    throw Error("STYLE must be bold, italic, bold-italic or regular, not '" + style + "'");
  const bool cancel = a[5] == "cancel";
  // The word "cancel" takes the place of a colour, so it must not reach ParseColor; the 0 is then
  // not used.
  const COLORREF color = cancel ? 0 : ParseColor(a[5]);
  std::ostream& out = m_out;
  m_optionsActions.push_back([=, &out](CPropertySheet& sheet) {
    CVelmarGrid& grid = GridOf(ShowPage(sheet, index), index);
    // Only a font button opens the font dialog: the value of a list page's font row, the
    // "Edit Font" column of the Axis page.
    long column = 0;
    // Stops at the row's first button cell, or at the column count if there is none.
    while (column < grid.GetNumberOfColumns() &&
           grid.GetCellKind(row, column) != CVelmarGrid::kButtonCell)
      ++column;
    // The first test must come first: with no button found, column is one past the last, and the
    // second test would ask about a cell that does not exist.
    if (column == grid.GetNumberOfColumns() || !grid.IsCellEditable(row, column)) {
      out << "options-font " << kOptionsPages[index].name << " " << row << ": no font button\n";
      return;
    }
    bool asked = false;
    // The answer has to be queued before the click, because the click opens the dialog modally and
    // returns only once it has been closed. If no font dialog came up, asked stays false and the
    // printed line says so.
    ModalDriver::QueueDialog(CVelmarFontDialog::kTemplateId, [&](CDialog& dialog) {
      asked = true;
      auto& chooser = dynamic_cast<CVelmarFontDialog&>(dialog);
      if (cancel) {
        chooser.PressCancel();
        return;
      }
      // Starting from the dialog's current font keeps the fields that are not set below, such as
      // the character set.
      LOGFONTA font = chooser.GetLogFont();
      // A name longer than the field is cut to fit, and the text is terminated in either case.
      std::snprintf(font.lfFaceName, sizeof(font.lfFaceName), "%s", face.c_str());
      // Points at the screen's 96 pixels per inch, as the font dialog gives heights.
      font.lfHeight = -((points * 96 + 36) / 72);
      // 700 and 400 are the Windows weights for bold and normal. Both style fields are always set,
      // so "regular" also clears a bold or italic the font had before.
      font.lfWeight = style == "bold" || style == "bold-italic" ? 700 : 400;
      font.lfItalic = style == "italic" || style == "bold-italic" ? 1 : 0;
      chooser.SetLogFont(font);
      chooser.SetColor(color);
      chooser.PressOK();
    });
    grid.SimulateButtonClick(row, column);
    out << "options-font " << kOptionsPages[index].name << " " << row << ": "
        << (!asked   ? "no font dialog"
            : cancel ? "cancelled"
                     : "chosen")
        << "\n";
  });
  m_out << "options-font " << a[0] << " " << row << ": queued\n";
}

void ScenarioRunner::OptionsRestore(const Args& a) {
  const int index = PageIndex(a[0]);
  std::ostream& out = m_out;
  m_optionsActions.push_back([=, &out](CPropertySheet& sheet) {
    CPropertyPage& page = ShowPage(sheet, index);
    const UINT id = kOptionsPages[index].restore;
    CWnd* button = page.GetDlgItem(static_cast<int>(id));
    // Sends the page the notification a clicked button gives its parent, with the control's ID in
    // the low word and BN_CLICKED in the high word. SendMessage returns after the page has handled
    // it, so "pressed" is printed after the restore handler has run.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button ? button->GetSafeHwnd() : nullptr));
    out << "options-restore " << kOptionsPages[index].name << ": pressed\n";
  });
  m_out << "options-restore " << a[0] << ": queued\n";
}

void ScenarioRunner::OptionsShow(const Args& a) {
  const int index = PageIndex(a[0]);
  std::ostream& out = m_out;
  // The grid is read when the closure runs, so the listing shows the page as it stands in the open
  // sheet and not as it was when the verb was queued.
  m_optionsActions.push_back([=, &out](CPropertySheet& sheet) {
    const CVelmarGrid& grid = GridOf(ShowPage(sheet, index), index);
    out << "options-show " << kOptionsPages[index].name << ": " << grid.GetNumRows()
        << " row(s), columns";
    for (long c = 0; c < grid.GetNumberOfColumns(); ++c)
      out << " \"" << grid.GetColumnTitle(c).GetString() << "\"";
    out << "\n";
    for (long r = 0; r < grid.GetNumRows(); ++r) {
      out << "  row " << r << ":";
      for (long c = 0; c < grid.GetNumberOfColumns(); ++c) {
        out << " " << CellKindName(grid.GetCellKind(r, c)) << " \"" << CellValue(grid, r, c)
            << "\"";
        // Marks the cells that do not accept edits, which helps to explain a "refused" from
        // options-edit.
        if (!grid.IsCellEditable(r, c)) out << " (read-only)";
      }
      out << "\n";
    }
  });
  m_out << "options-show " << a[0] << ": queued\n";
}

void ScenarioRunner::OptionsMenu(const Args& a) {
  const int index = PageIndex(a[0]);
  const long row = ToInt(a[1], "ROW", 0, 1000);
  const long column = ToInt(a[2], "COL", 0, 100);
  // Only command IDs from 45501 to 45505 can be asked for; whether the menu offers the item is
  // found out when it opens.
  const UINT item = static_cast<UINT>(ToInt(a[3], "ITEM", 45501, 45505));
  std::vector<long> selected;
  // Arguments after ITEM are the rows to select. With none given the list is empty, and SelectRows
  // is still called with it.
  for (std::size_t i = 4; i < a.size(); ++i) selected.push_back(ToInt(a[i], "ROW", 0, 1000));
  std::ostream& out = m_out;
  m_optionsActions.push_back([=, &out](CPropertySheet& sheet) {
    CVelmarGrid& grid = GridOf(ShowPage(sheet, index), index);
    // The selection is made before the right click so that it is in place when the menu opens.
    grid.SelectRows(selected);
    std::string states;
    bool chosen = false;
    // Stands in for the user at the popup menu: it notes the state of every command and returns
    // the ID to choose, or 0 for none. It is queued before the right click that opens the menu,
    // and it fills states and chosen for the line printed afterwards.
    ModalDriver::QueueMenu([&](CMenu& menu) -> UINT {
      for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
        const UINT id = menu.GetMenuItemID(pos);
        // A separator has the ID 0 and an entry that opens a submenu has -1; neither is a command,
        // so both are left out.
        if (id == 0 || id == static_cast<UINT>(-1)) continue;
        const bool grayed = (menu.GetMenuState(id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0;
        states.append(" ").append(std::to_string(id)).append(grayed ? " grayed" : " enabled");
        // An item that is present but grayed cannot be chosen, just as for a user. If 45503 is
        // grayed, the line shows "45503 grayed" among the states and ends with "45503 not chosen";
        // an item missing from the menu also ends as not chosen.
        if (id == item) chosen = !grayed;
      }
      return chosen ? item : 0;
    });
    grid.SimulateRightClick(row, column, 10, 10);
    out << "options-menu " << kOptionsPages[index].name << " " << row << " " << column << ":"
        << states << "; " << item << (chosen ? " chosen" : " not chosen") << "\n";
  });
  m_out << "options-menu " << a[0] << " " << row << " " << column << ": queued\n";
}
