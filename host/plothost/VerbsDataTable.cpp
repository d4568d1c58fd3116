// Verbs of the data table: the listing of its model (the primary sweep, each column's values by
// row, ranges and filter), and the edits of a column's limits, pare-to mark and formats and of
// the table's settings, each an undoable command as the property pages make them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "HostAttributeEditCommand.h"
#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxpost/column/Column.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/wnd/CWnd.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/DataTableAccess.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"
#include "plot/SettingRanges.h"
#include "win32/WinClipboard.h"
#include "win32/WinMessages.h"
#include "win32/WinSystem.h"

namespace {

using Error = ScenarioRunner::Error;

// The owner's change flags: a column's filter changed (bit 18), the table's rows (bit 15), its
// pages (bit 17).
constexpr std::size_t kColumnChangedBit = 18;
constexpr std::size_t kTableChangedBit = 15;
constexpr std::size_t kPagingChangedBit = 17;
// A column's header (its unit, its complex or number format) changed (bit 16).
constexpr std::size_t kHeadersChangedBit = 16;
// Applies only to "datatable NAME" with nothing after it, because a FROM without its COUNT is
// refused.
constexpr int kDefaultListedRows = 20;
// "&Copy Page" and "&Find ..." of the data table's view.
constexpr UINT kCopyPageCommand = 45601;
constexpr UINT kFindCommand = 45599;
// The "Find" dialog's controls.
constexpr int kFindLookIn = 45566;
constexpr int kFindAllPages = 45567;
constexpr int kFindValue = 45572;
constexpr int kFindFirst = 45564;
constexpr int kFindSecond = 45565;
// The words typed after "find NAME check", each with its control id. The ids do not rise in the
// order of the words (mag is 45570, imag 45569), so the pairs are spelled out. DescribeFindDialog
// lists the boxes in this order.
const std::pair<std::string, int> kFindBoxes[] = {
    {"real", 45568}, {"mag", 45570}, {"imag", 45569}, {"angle", 45571}};

// The whole word has to be one number: "1.5x" stops before the end of the text and is refused, as
// are an empty word and a leading plus sign. from_chars does accept "inf" and "nan", so the finite
// test turns those away. No unit may follow the number.
double ParseTableValue(const std::string& text, const std::string& what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error(what + " must be a finite number, not '" + text + "'");
  return value;
}

// Six significant digits, so a listed number is rounded: 1234567 prints as 1.23457e+06. The
// longest result of this format, sign and three-digit exponent included, fits well within 32
// characters.
std::string TableNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// Falls back to "none" both for the unit knone and for a unit without a definition, so the pointer
// is not followed when null.
std::string UnitName(Units::FullUnitType unit) {
  const UnitDefinition* definition = Units::GetUnitDef(unit);
  if (unit == Units::knone || !definition) return "none";
  return definition->GetUnitString().ToUtf8();
}

// Puts quotes round the text so that empty cells and blanks at the ends show in the listing.
// Quotes inside the text are not escaped.
std::string CellText(const AString& text) { return std::string("\"").append(text.ToUtf8()) + "\""; }

bool TableOnOff(const std::string& text) {
  if (text == "on") return true;
  if (text == "off") return false;
  throw Error("a table setting is on or off, not '" + text + "'");
}

// The gate the table verbs pass first. Once it returns, the document has a display type manager of
// data table type, which is why callers dereference GetDisplayTypeManager() without a test of
// their own. A missing wrapper or another kind of document makes the cast give null and ends in
// the same error.
PlotDoc& TableDoc(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc || !doc->GetDisplayTypeManager() ||
      doc->GetDisplayTypeManager()->GetPlotType() != kPTDataTable)
    throw Error("plot '" + name + "' is no data table");
  return *doc;
}

// The list of a combo box of the find dialog, the selected entry marked with '*'.
std::string FindComboList(const CWnd& combo) {
  std::string out;
  // The index is compared as an int because curSel is signed; a curSel outside the list leaves all
  // entries unmarked.
  for (std::size_t i = 0; i < combo.m_ctl.items.size(); ++i)
    out += std::string(" ") + (static_cast<int>(i) == combo.m_ctl.curSel ? "*" : "") + "\"" +
           combo.m_ctl.items[i] + "\"";
  return out.empty() ? " (empty)" : out;
}

// What the find dialog shows: the columns, the pages box, the value fields and their lists.
void DescribeFindDialog(std::ostream& out, const CDialog& dialog) {
  const CWnd* lookIn = dialog.GetDlgItem(kFindLookIn);
  const CWnd* allPages = dialog.GetDlgItem(kFindAllPages);
  // " (none)" means the dialog has no such control, while " (empty)" from FindComboList means that
  // the control is there with no entries.
  out << "  look in:" << (lookIn ? FindComboList(*lookIn) : " (none)") << "\n";
  out << "  include all pages: " << (allPages && allPages->m_ctl.check ? "on" : "off") << "\n";
  for (const auto& [name, id] : kFindBoxes) {
    const CWnd* box = dialog.GetDlgItem(id);
    // Hidden boxes are left out rather than shown as off, so the output tells which components can
    // be ticked at the moment.
    if (box && box->IsWindowVisible())
      out << "  " << name << ": " << (box->m_ctl.check ? "on" : "off") << "\n";
  }
  static const std::pair<int, const char*> kFields[] = {
      {kFindValue, "value"}, {kFindFirst, "first"}, {kFindSecond, "second"}};
  for (const auto& [id, name] : kFields) {
    const CWnd* combo = dialog.GetDlgItem(id);
    // Hidden fields are skipped, but a visible field that is disabled is still listed, with its
    // state marked.
    if (!combo || !combo->IsWindowVisible()) continue;
    CString text;
    combo->GetWindowText(text);
    out << "  " << name << (combo->IsWindowEnabled() ? "" : " (disabled)") << ": \""
        << text.GetString() << "\", list" << FindComboList(*combo) << "\n";
  }
}

}  // namespace

// Ties each verb to its handler, with the fewest and most words it takes after the verb. The
// handlers rely on the lower figure when they read a[0] and a[1] without a size check, and they
// fetch the usage text back by verb name through m_verbs, so a renamed verb must be renamed there
// too.
void ScenarioRunner::AddDataTableVerbs() {
  Add("datatable", 1, 3, "datatable NAME [FROM COUNT] | datatable NAME cells",
      &ScenarioRunner::DataTableListing);
  // The shortest form is "NAME sweep no-min" (3 words), the longest "NAME TRACE CURVE format auto
  // W P" (7). What lies between depends on the option, so TableColumn counts the words again for
  // each one.
  Add("table-column", 3, 7,
      "table-column NAME sweep|TRACE CURVE min V | max V | no-min | no-max | pareto "
      "no|min|max|value V | units U | format auto|decimal|scientific W P | complex ri|ma",
      &ScenarioRunner::TableColumn);
  Add("page", 2, 2, "page NAME N|next|previous|first|last", &ScenarioRunner::DataTablePage);
  Add("pages", 1, 1, "pages NAME", &ScenarioRunner::DataTablePages);
  Add("copy-page", 2, 2, "copy-page NAME FILE", &ScenarioRunner::DataTableCopyPage);
  Add("find", 2, 4,
      "find NAME open|next|close | find NAME look-in N|TEXT | find NAME all-pages on|off | "
      "find NAME value|first|second TEXT | find NAME check real|imag|mag|angle on|off",
      &ScenarioRunner::DataTableFind);
  Add("table-settings", 3, 3,
      "table-settings NAME transpose|global-minmax|local-minmax|pareto|trace-name|"
      "solution-name|variation on|off | NAME rows-per-page N",
      &ScenarioRunner::TableSettings);
}

// Prints the model's rows and columns, or hands over to ListDataTableCells for the cells as drawn.
// The model is read into a Listing first, so a failure throws before any of the listing is
// written.
void ScenarioRunner::DataTableListing(const Args& a) {
  PlotDoc& doc = TableDoc(Need(a[0]), a[0]);
  if (a.size() == 2 && a[1] == "cells") {
    ListDataTableCells(doc, a[0]);
    return;
  }
  // The registered range of 1 to 3 words lets two words through, yet "datatable T 5" is neither
  // form: FROM needs its COUNT.
  if (a.size() == 2) throw Error("usage: " + m_verbs.at("datatable").usage);
  const int first = a.size() > 1 ? ToInt(a[1], "FROM", 0, 100000000) : 0;
  const int count = a.size() > 2 ? ToInt(a[2], "COUNT", 0, 100000) : kDefaultListedRows;
  DataTableAccess::Listing listing;
  if (!DataTableAccess::List(*doc.GetDisplayTypeManager(), first, count, listing))
    throw Error("plot '" + a[0] + "' is no data table");
  m_out << "datatable " << a[0] << ": primary sweep unit " << UnitName(listing.unit) << ", "
        << (listing.identical ? "identical" : "merged") << (listing.real ? "" : ", complex") << ", "
        << listing.shownRows << " of " << listing.allRows << " row(s)\n";
  m_out << "  sweep from row " << listing.first << ":";
  for (std::size_t i = 0; i < listing.sweep.size(); ++i) {
    m_out << " " << TableNumber(listing.sweep[i]);
    // The imaginary parts are read only for a complex sweep, by the same index as the real ones.
    if (!listing.real) m_out << "," << TableNumber(listing.sweepImaginary[i]);
  }
  m_out << "\n";
  for (const DataTableAccess::Column& column : listing.columns) {
    m_out << "  column " << column.position << " (source " << column.sourceID << ", unit "
          << UnitName(column.unit) << (column.complex ? ", complex" : "") << "): global ";
    if (column.globalKnown)
      m_out << TableNumber(column.globalMin) << " .. " << TableNumber(column.globalMax);
    else
      m_out << "unknown";
    m_out << ", local ";
    if (column.localKnown)
      m_out << TableNumber(column.localMin) << " .. " << TableNumber(column.localMax);
    else
      m_out << "unknown";
    m_out << (column.filtered ? ", filtered" : ", not filtered") << "\n    values:";
    for (std::size_t i = 0; i < column.present.size(); ++i) {
      // A row without a value still prints a "-", so that the values after it keep their place in
      // the row order.
      if (!column.present[i]) {
        m_out << " -";
        continue;
      }
      m_out << " " << TableNumber(column.values[i]);
      if (column.complex) m_out << "," << TableNumber(column.imaginary[i]);
    }
    m_out << "\n";
  }
  m_out << "  rows:";
  // Three outcomes: no filtering prints "all", filtering prints the ranges that passed as
  // from..to, and filtering that leaves no range prints "none".
  if (!listing.filtering) m_out << " all";
  for (const auto& [from, to] : listing.ranges) m_out << " " << from << ".." << to;
  if (listing.filtering && listing.ranges.empty()) m_out << " none";
  m_out << "\n";
  // The page size shows only once the table has more rows than a page: listed, an edit of it
  // reads back on a table of any length.
  const CDataTableDisplayTypeAttribute* settings = nullptr;
  // The id -1 asks for the attribute of the table itself, not of one column; TableSettings reads
  // and edits it under the same id.
  if (doc.GetDocAttribServer().GetAttrib(&settings, -1) && settings)
    m_out << "  rows per page: " << settings->m_numDataPerPage << "\n";
}

// Turns the page through the same call the page navigator's release uses, then reports where the
// table ended up. It needs a view that is also a refresh context, besides a table drawing, which
// "pages" can do without.
void ScenarioRunner::DataTablePage(const Args& a) {
  PlotDoc& doc = TableDoc(Need(a[0]), a[0]);
  auto* context = dynamic_cast<IPlotRefreshContext*>(&NeedView(a[0]));
  DataTableAccess::Pages pages;
  // This first reading is needed for pages.count, the upper bound of a typed page number.
  if (!context || !DataTableAccess::ListPages(*doc.GetDisplayTypeManager(), pages))
    throw Error("plot '" + a[0] + "' has no table drawing in a view");
  // The navigator's part codes.
  static const std::map<std::string, int> kParts = {
      {"previous", 0}, {"first", 1}, {"next", 2}, {"last", 3}};
  // Code 4 goes with an explicit page and stands unless the word names a part. "page T 3" sends
  // code 4 with page 2, as pages count from 0 inside and from 1 in the words; "page T next" sends
  // code 2 and leaves page at 0.
  int code = 4;
  int page = 0;
  if (auto it = kParts.find(a[1]); it != kParts.end())
    code = it->second;
  else
    page = ToInt(a[1], "N (a page number or next, previous, first, last)", 1, pages.count) - 1;
  DataTableAccess::ReleasePageBar(*doc.GetDisplayTypeManager(), code, page, *context);
  // Read again because the earlier reading holds the page shown before the move.
  DataTableAccess::ListPages(*doc.GetDisplayTypeManager(), pages);
  m_out << "page " << a[0] << " " << a[1] << ": page " << pages.current + 1 << " of " << pages.count
        << "\n";
}

void ScenarioRunner::DataTablePages(const Args& a) {
  PlotDoc& doc = TableDoc(Need(a[0]), a[0]);
  DataTableAccess::Pages pages;
  // Works from the document's display type manager alone, without asking for a view.
  if (!DataTableAccess::ListPages(*doc.GetDisplayTypeManager(), pages))
    throw Error("plot '" + a[0] + "' has no table drawing");
  m_out << "pages " << a[0] << ": " << pages.count << " page(s), page " << pages.current + 1
        << " shown\n";
  for (std::size_t i = 0; i < pages.ranges.size(); ++i)
    m_out << "  page " << i + 1 << ": " << CellText(pages.ranges[i]) << "\n";
}

// Runs the view's own copy command and saves what it left on the clipboard under the output
// folder.
void ScenarioRunner::DataTableCopyPage(const Args& a) {
  // Called only for its check that the plot is a data table; the document itself is not needed.
  TableDoc(Need(a[0]), a[0]);
  CWnd& view = NeedView(a[0]);
  // The clipboard shows what this copy put there, or nothing.
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
  // SendMessage returns only after the view has handled the command, so the clipboard can be read
  // straight away.
  view.SendMessage(WM_COMMAND, kCopyPageCommand, 0);
  std::string text;
  if (!GetClipboardText(text)) throw Error("the clipboard holds no text after \"&Copy Page\"");
  std::string why;
  if (!HostFolder(m_outDir, "the output folder").Write(a[1], text, why)) throw Error(why);
  // Lines are counted by their newline characters: two lines that each end in one give 2.
  m_out << "copy-page " << a[0] << " " << a[1] << ": " << std::count(text.begin(), text.end(), '\n')
        << " line(s)\n";
}

// Drives the "Find" dialog across several verbs: "open" shows it, the later verbs set its
// controls, and "next" or "close" clicks its buttons. Nothing about the dialog is kept here
// between calls; its window is fetched anew each time, and actions other than "open" fail when
// there is none.
void ScenarioRunner::DataTableFind(const Args& a) {
  PlotDoc& doc = TableDoc(Need(a[0]), a[0]);
  const std::string& action = a[1];
  // Only builds the error; the caller has to throw it.
  const auto usage = [&] { return Error("usage: " + m_verbs.at("find").usage); };
  if (action == "open") {
    if (a.size() != 2) throw usage();
    NeedView(a[0]).SendMessage(WM_COMMAND, kFindCommand, 0);
    // The command has been handled by the time SendMessage returns, so a dialog missing here means
    // that it was not shown.
    CDialog* dialog = DataTableAccess::GetFindDialogWindow();
    if (!dialog) throw Error("\"&Find ...\" showed no dialog");
    m_out << "find " << a[0] << " open: \"Find\" shown\n";
    DescribeFindDialog(m_out, *dialog);
    return;
  }
  CDialog* dialog = DataTableAccess::GetFindDialogWindow();
  if (!dialog) throw Error("the find dialog is not open (find " + a[0] + " open)");
  // Echoes the words before acting, and the outcome finishes the same line: "closed", a beep
  // count, the found cell or "ok". Words with a blank are quoted so that they can be told apart.
  m_out << "find " << a[0];
  for (std::size_t i = 1; i < a.size(); ++i)
    m_out << " " << (a[i].find(' ') == std::string::npos ? a[i] : "\"" + a[i] + "\"");
  m_out << ": ";
  if (action == "next" || action == "close") {
    if (a.size() != 2) throw usage();
    // The counter runs on from earlier beeps, so it is read before the click and only the
    // difference counts: 3 before and 4 after is one beep.
    const int beeps = GetMessageBeepCount();
    dialog->ClickButton(action == "next" ? IDOK : IDCANCEL);
    // Returns at once, without using the dialog pointer again after its cancel button was clicked.
    if (action == "close") {
      m_out << "closed\n";
      return;
    }
    // A beep is taken as the answer that no cell was marked, so the found cell is not read; a mark
    // from an earlier search would otherwise be reported as new.
    if (const int beeped = GetMessageBeepCount() - beeps; beeped > 0) {
      m_out << "beep, " << beeped << " beep(s)\n";
      return;
    }
    long column = 0;
    int index = 0;
    DataTableAccess::Pages pages;
    if (!DataTableAccess::GetFoundCell(*doc.GetDisplayTypeManager(), column, index) ||
        !DataTableAccess::ListPages(*doc.GetDisplayTypeManager(), pages))
      throw Error("\"Find Next\" neither beeped nor marked a cell of plot '" + a[0] + "'");
    // The column and data index are printed as the model gives them, while the page is raised by
    // one to count from 1.
    m_out << "found column " << column << ", data index " << index << ", page " << pages.current + 1
          << " of " << pages.count << "\n";
    return;
  }
  if (action == "look-in") {
    if (a.size() != 3) throw usage();
    const CWnd* lookIn = dialog->GetDlgItem(kFindLookIn);
    const std::vector<std::string> items =
        lookIn ? lookIn->m_ctl.items : std::vector<std::string>{};
    // The text of an entry is tried before its number, so an entry that itself reads "2" wins over
    // the second place in the list. If two entries have the same text, the last one is taken.
    int index = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] == a[2]) index = static_cast<int>(i);
    if (index < 0) {
      // Only plain digits count as a position; "-1" or "2x" is reported as a missing entry
      // instead.
      const bool number =
          !a[2].empty() && a[2].find_first_not_of("0123456789") == std::string::npos;
      if (!number) throw Error("\"Look in\" has no entry \"" + a[2] + "\"");
      // Turns the position into an index from 0: "2" in a list of three selects index 1. The max
      // keeps the range given to ToInt from becoming 1 to 0 when the list is empty.
      index = ToInt(a[2], "N (an entry of \"Look in\", from 1)", 1,
                    std::max(1, static_cast<int>(items.size()))) -
              1;
    }
    dialog->SelectListItem(kFindLookIn, index);
  } else if (action == "all-pages") {
    if (a.size() != 3) throw usage();
    dialog->SetCheckBox(kFindAllPages, TableOnOff(a[2]) ? 1 : 0);
  } else if (action == "value" || action == "first" || action == "second") {
    if (a.size() != 3) throw usage();
    const int id = action == "value" ? kFindValue : action == "first" ? kFindFirst : kFindSecond;
    dialog->EnterText(id, a[2].c_str());
  } else if (action == "check") {
    if (a.size() != 4) throw usage();
    const auto box = std::find_if(std::begin(kFindBoxes), std::end(kFindBoxes),
                                  [&](const auto& entry) { return entry.first == a[2]; });
    if (box == std::end(kFindBoxes))
      throw Error("a component box is real, imag, mag or angle, not '" + a[2] + "'");
    // The boxes shown depend on the column being searched, so a hidden one is refused rather than
    // ticked where a user could not reach it.
    const CWnd* control = dialog->GetDlgItem(box->second);
    if (!control || !control->IsWindowVisible())
      throw Error("the find dialog does not show the box '" + a[2] + "' for this column");
    dialog->SetCheckBox(box->second, TableOnOff(a[3]) ? 1 : 0);
  } else {
    throw usage();
  }
  m_out << "ok\n";
  // The dialog is listed again after each change, since the choice just made can alter which
  // fields and boxes it shows.
  DescribeFindDialog(m_out, *dialog);
}

// Lists the page as drawn, with headers and cells, whereas the plain listing gives the model's
// values. Page numbers print from 1; rows and columns print as the drawing numbers them.
void ScenarioRunner::ListDataTableCells(PlotDoc& doc, const std::string& name) {
  DataTableAccess::Cells table;
  if (!DataTableAccess::ListCells(*doc.GetDisplayTypeManager(), table))
    throw Error("plot '" + name + "' has no table drawing");
  m_out << "datatable " << name << " cells: page " << table.page + 1 << " of " << table.pages
        << ", " << table.rows << " row(s), " << table.columns << " column(s), fixed "
        << table.fixedRows << " row(s) " << table.fixedColumns << " column(s), top row "
        << table.topRow << ", first column " << table.firstColumn << "\n";
  for (const auto& [column, lines] : table.headers) {
    m_out << "  header " << column << ":";
    for (const AString& line : lines) m_out << " " << CellText(line);
    m_out << "\n";
  }
  // Marks that no row has begun. A new line starts whenever the row number differs from the last
  // cell's, so cells with rows 0, 0, 1 give two lines; this relies on the cells coming grouped by
  // row.
  int row = -1;
  for (const DataTableAccess::Cell& cell : table.cells) {
    if (cell.row != row) {
      if (row != -1) m_out << "\n";
      row = cell.row;
      m_out << "  row " << row << ":";
    }
    // Each cell reads column="text"#id, followed by its marks; "found" stands for the highlight.
    m_out << " " << cell.column << "=" << CellText(cell.text) << "#" << cell.id
          << (cell.greyed ? " grey" : "") << (cell.highlighted ? " found" : "");
  }
  // Ends the last row's line, and adds no blank line when there were no cells.
  if (row != -1) m_out << "\n";
}

// Works in steps: find the column's source id, split off the option and its values, refuse what
// the column cannot take, build the edit as a function, then run it as one command. Bad words
// throw before the command is created, so a failed verb changes nothing.
void ScenarioRunner::TableColumn(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = TableDoc(plot, a[0]);
  std::size_t next = 1;
  long sourceID = 0;
  std::string target;
  if (a[1] == "sweep") {
    sourceID = doc.GetIDForStockSource(L"PrimarySweep");
    target = "sweep";
    next = 2;
  } else {
    // The trace form uses two words to name its column, so it needs one word more than the sweep
    // form to have an option at all.
    if (a.size() < 4) throw Error("usage: " + m_verbs.at("table-column").usage);
    const long traceID = ToInt(a[1], "TRACE", 0, 1000000);
    const long curveID = ToInt(a[2], "CURVE", 0, 1000000);
    // Sources are known by plot name, trace and curve together.
    auto known = m_sourceIDs.find(std::make_tuple(a[0], traceID, curveID));
    if (known == m_sourceIDs.end())
      throw Error("plot '" + a[0] + "' has no trace " + a[1] + " curve " + a[2]);
    sourceID = known->second;
    target = "trace " + a[1] + " curve " + a[2];
    next = 3;
  }
  // From here both forms look alike: "T sweep min 5" and "T 0 1 min 5" each leave the words "min"
  // and "5".
  const Args words(a.begin() + static_cast<long>(next), a.end());
  if (words.empty()) throw Error("usage: " + m_verbs.at("table-column").usage);
  const std::string& option = words[0];
  // The count includes the option word itself, so need(2) means an option with one value.
  auto need = [&](std::size_t n) {
    if (words.size() != n) throw Error("usage: " + m_verbs.at("table-column").usage);
  };
  std::function<void(CDataTableDataAttribute&)> edit;
  // A limit or a pare-to mark filters the rows: the table and its pages follow at once, as
  // when the column's property page edits them.
  const bool filters = option == "min" || option == "max" || option == "no-min" ||
                       option == "no-max" || option == "pareto";
  // Complex values have no order: a limit or a pare-to mark would filter by one part alone.
  if (filters && option != "no-min" && option != "no-max") {
    const ICurveManager* curves = doc.GetCurveManager();
    const ICurveDataSource* source = curves != nullptr ? curves->GetCurveSource(sourceID) : nullptr;
    const Column* y = source != nullptr ? source->GetYColumn() : nullptr;
    // If the curve manager, source or column is missing, y is null and the edit goes ahead, since
    // nothing shows the values to be complex. A refusal is printed as the verb's result and is not
    // thrown.
    if (y != nullptr && y->GetParameterType() == val::kComplexParam) {
      m_out << "table-column " << a[0] << " " << target;
      for (const std::string& word : words) m_out << " " << word;
      m_out << ": refused (complex values have no order to filter by)\n";
      return;
    }
  }
  // The column's own unit: its property page offers units of that family only, and none
  // for a column of no unit.
  Units::FullUnitType ownUnit = Units::knone;
  if (a[1] == "sweep") {
    ownUnit = XUnitOf(a[0]);
  } else if (const ICurveManager* curves = doc.GetCurveManager()) {
    // Without a manager or source the unit stays knone, and a "units" edit is then refused below.
    if (const ICurveDataSource* source = curves->GetCurveSource(sourceID))
      ownUnit = source->GetYUnits();
  }
  if (option == "units") {
    need(2);
    const Units::FullUnitType unit = ParseUnitWord(words[1]);
    // Compares the quantity, not the exact unit: one length unit can replace another, but not a
    // unit of time.
    if (ownUnit == Units::knone ||
        Units::ConvertToUnitType(unit) != Units::ConvertToUnitType(ownUnit)) {
      m_out << "table-column " << a[0] << " " << target;
      for (const std::string& word : words) m_out << " " << word;
      m_out << (ownUnit == Units::knone ? ": refused (the column's values have no unit)\n"
                                        : ": refused (the unit is of another quantity than the "
                                          "column's values)\n");
      return;
    }
  }
  if (option == "min" || option == "max") {
    need(2);
    // The number is stored without a unit.
    const Value value(ParseTableValue(words[1], "V"), Units::knone);
    if (option == "min")
      edit = [value](CDataTableDataAttribute& c) {
        // Both flags are set along with the value, so that the limit is recorded as given and in
        // force.
        c.m_specifyMin = c.m_minSpecified = true;
        c.m_minValue = value;
      };
    else
      edit = [value](CDataTableDataAttribute& c) {
        c.m_specifyMax = c.m_maxSpecified = true;
        c.m_maxValue = value;
      };
  } else if (option == "no-min") {
    need(1);
    edit = [](CDataTableDataAttribute& c) { c.SetSpecifyMin(false); };
  } else if (option == "no-max") {
    need(1);
    edit = [](CDataTableDataAttribute& c) { c.SetSpecifyMax(false); };
  } else if (option == "pareto") {
    if (words.size() < 2) throw Error("usage: " + m_verbs.at("table-column").usage);
    // The place in this list is what gets stored as the mark's type ("max" stores 2), so its order
    // must stay in step with the attribute's codes, kParetoValue included.
    static const char* const kTypes[] = {"no", "min", "max", "value"};
    int type = -1;
    for (int i = 0; i < 4; ++i)
      if (words[1] == kTypes[i]) type = i;
    if (type < 0) throw Error("a pare-to mark is no, min, max or value, not '" + words[1] + "'");
    need(type == CDataTableDataAttribute::kParetoValue ? 3 : 2);
    // The 0.0 is only a filler: the edit writes the value for kParetoValue alone and otherwise
    // leaves the stored one as it was.
    const double value =
        type == CDataTableDataAttribute::kParetoValue ? ParseTableValue(words[2], "V") : 0.0;
    // The edits capture by value because the command holds the function and may run it when this
    // call's locals are gone.
    edit = [type, value](CDataTableDataAttribute& c) {
      c.m_pareToType = type;
      if (type == CDataTableDataAttribute::kParetoValue) {
        c.m_pareToValue = Value(value, Units::knone);
        c.m_pareToValueSpecified = true;
      }
    };
  } else if (option == "units") {
    need(2);
    const Units::FullUnitType unit = ParseUnitWord(words[1]);
    edit = [unit](CDataTableDataAttribute& c) { c.m_units = unit; };
  } else if (option == "format") {
    need(4);
    ENumberFormat format = FORMAT_AUTO;
    if (words[1] == "decimal")
      format = FORMAT_DECIMAL;
    else if (words[1] == "scientific")
      format = FORMAT_SCIENTIFIC;
    else if (words[1] != "auto")
      throw Error("a number format is auto, decimal or scientific, not '" + words[1] + "'");
    // Width and precision are required and range-checked for "auto" as well. All three settings go
    // into one edit, so a single undo takes them back together.
    const int width = ToSetting(words[2], "W", SettingRanges::kFieldWidth);
    const int precision = ToSetting(words[3], "P", SettingRanges::kPrecision);
    edit = [format, width, precision](CDataTableDataAttribute& c) {
      c.m_numberFormat = format;
      c.m_decimalFieldWidth = width;
      c.m_decimalFieldPrecision = precision;
    };
  } else if (option == "complex") {
    need(2);
    if (words[1] != "ri" && words[1] != "ma")
      throw Error("a complex format is ri or ma, not '" + words[1] + "'");
    const int format = words[1] == "ma" ? CDataTableDataAttribute::kMagAngle
                                        : CDataTableDataAttribute::kRealImaginary;
    edit = [format](CDataTableDataAttribute& c) { c.m_complexFormat = format; };
  } else {
    throw Error("usage: " + m_verbs.at("table-column").usage);
  }
  // Tells the owner what to refresh. "min" raises bit 18 with 15 and 17, as rows may vanish and
  // pages shift; "format" raises 18 with 16, as only the header and its display change.
  HostAttributeEditCommand::Change change;
  change.ownerFlagBit = kColumnChangedBit;
  if (filters) change.moreOwnerFlagBits = {kTableChangedBit, kPagingChangedBit};
  if (option == "units" || option == "format" || option == "complex")
    change.moreOwnerFlagBits = {kHeadersChangedBit};
  // The edited column is recorded, as its property page records it, so that the table shows
  // the edit (and its undo) at once rather than only after the next load.
  change.editedSourceID = sourceID;
  // A command that does not run is no error here: the line then ends in "not run".
  const bool ran = plot.report->owner.ExecuteCommand(
      new HostAttributeEditCommand(doc, plot.report->owner, sourceID, edit, change,
                                   {L"EditDataTableColumn", L"Edit Data Table Column"}));
  m_out << "table-column " << a[0] << " " << target;
  for (const std::string& word : words) m_out << " " << word;
  m_out << ": " << (ran ? "ok" : "not run") << "\n";
}

// Builds one edit, either of the page size or of a single on/off member, tries it on a copy of the
// current settings, and only then runs it as a command. The edit can therefore be applied more
// than once and must touch nothing but the attribute it is given.
void ScenarioRunner::TableSettings(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = TableDoc(plot, a[0]);
  const std::string& option = a[1];
  std::function<void(CDataTableDisplayTypeAttribute&)> edit;
  if (option == "rows-per-page") {
    const int rows = ToSetting(a[2], "N", SettingRanges::kDataPerPage);
    edit = [rows](CDataTableDisplayTypeAttribute& t) { t.m_numDataPerPage = rows; };
  } else {
    using Flag = bool CDataTableDisplayTypeAttribute::*;
    // Maps each word to a pointer to its bool member, so one edit serves all the switches; a new
    // switch needs an entry here and its word in the usage text.
    static const std::pair<const char*, Flag> kFlags[] = {
        {"transpose", &CDataTableDisplayTypeAttribute::m_transposeTable},
        {"global-minmax", &CDataTableDisplayTypeAttribute::m_showGlobalMinMax},
        {"local-minmax", &CDataTableDisplayTypeAttribute::m_showLocalMinMax},
        {"pareto", &CDataTableDisplayTypeAttribute::m_showPareTo},
        {"trace-name", &CDataTableDisplayTypeAttribute::m_showTraceName},
        {"solution-name", &CDataTableDisplayTypeAttribute::m_showSolutionName},
        {"variation", &CDataTableDisplayTypeAttribute::m_showVariationName}};
    Flag flag = nullptr;
    for (const auto& [name, member] : kFlags)
      if (option == name) flag = member;
    // An unknown option is reported before the on/off word is looked at.
    if (!flag) throw Error("usage: " + m_verbs.at("table-settings").usage);
    const bool on = TableOnOff(a[2]);
    edit = [flag, on](CDataTableDisplayTypeAttribute& t) { t.*flag = on; };
  }
  // A setting the table cannot show (no name row left) is refused before anything runs.
  const CDataTableDisplayTypeAttribute* current = nullptr;
  if (doc.GetDocAttribServer().GetAttrib(&current, -1) && current) {
    // The trial is an owned copy, so the live settings stay untouched. With trace-name the only
    // name row on, "trace-name off" makes the copy invalid and throws here, leaving no command to
    // undo.
    std::unique_ptr<CDataTableDisplayTypeAttribute> trial(current->CloneAttribute());
    edit(*trial);
    if (!trial->IsValid())
      throw Error("a data table shows at least one of its trace, solution and variation rows");
  }
  HostAttributeEditCommand::Change change;
  change.ownerFlagBit = kTableChangedBit;
  // Uses id -1, the table's own attribute, and records no edited column, since no single column is
  // concerned.
  const bool ran = plot.report->owner.ExecuteCommand(
      new HostAttributeEditCommand(doc, plot.report->owner, -1, edit, change,
                                   {L"EditDataTableSettings", L"Edit Data Table Settings"}));
  m_out << "table-settings " << a[0] << " " << option << " " << a[2] << ": "
        << (ran ? "ok" : "not run") << "\n";
}
