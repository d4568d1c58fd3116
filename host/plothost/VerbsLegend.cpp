// Verbs of the curve legend: its listing, the legend options as the property window edits them
// (an undoable command), the user's table operations on it and on the marker tables, the
// listings of the marker tables, and the tooltip under a point.
#include <functional>
#include <list>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "HostAttributeEditCommand.h"
#include "ScenarioRunner.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/drawing/IColorKey.h"
#include "plot/AxisTextRow.h"
#include "plot/BasePlotView.h"
#include "plot/DataTableAccess.h"
#include "plot/EDockMode.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/MarkerLabelListing.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/PolarChartListing.h"
#include "plot/TableDrawingAccess.h"

namespace {

// The owner's change flag (its bit of value 8) that has the legend rebuilt.
constexpr std::size_t kLegendChangedBit = 3;
// The owner's flag of an edit that docks or undocks the legend, as the legend's property page
// raises it: the views sort their drawings again, a docked legend beneath the plot's notes and
// markers, a floating one above them.
constexpr std::size_t kDockModeChangedBit = 10;
// Indexed by dock mode; LegendListing replaces a mode outside DM_NONE to DM_LEFT by 0 before it
// looks here.
const char* const kDockNames[] = {"none", "right", "left"};

// The text is copied as it stands, inner quotes included. An empty text prints as "", so a blank
// cell still shows its position in a row.
std::string Quoted(const AString& text) {
  std::string quoted = "\"";
  quoted += text.ToUtf8();
  quoted += '"';
  return quoted;
}

// The drawing of the plot's marker table or delta-marker table; null when the plot has none
// (no markers, or no delta markers).
IPlotDrawing* FindMarkerTable(PlotDoc& doc, bool delta) {
  const MarkerMgr& markers = doc.GetDisplayDataManager().GetMarkerMgr();
  const IMarkerLegendDataSource* source =
      delta ? markers.GetDeltaMarkerLegend() : markers.GetMarkerLegend();
  // A null source is the ordinary case of a plot without such markers. It gives null rather than
  // an error, so Boxes can leave the table out while TableOperation words its own message.
  if (!source || !doc.GetDisplayTypeManager()) return nullptr;
  std::list<IPlotDrawing*> drawings;
  doc.GetDisplayTypeManager()->GetDrawingsForEdit(source->GetID(), drawings);
  // When the source has several drawings, the first of the list stands for the table. NeedLegend
  // and FindTable choose the same way.
  return drawings.empty() ? nullptr : drawings.front();
}

// Whether two boxes in device pixels (y up) share more than an edge.
bool Overlap(const RECT& a, const RECT& b) {
  // The strict comparisons leave touching boxes apart: spans 0 to 10 and 10 to 20 fail on 10 < 10,
  // while 0 to 10 and 9 to 20 overlap. With y up, bottom is the smaller value, so a box passed in
  // with y down would give wrong answers.
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Expects a listing already filled by TableDrawingAccess::List, and prints what follows the
// caller's heading line. LegendListing and TableOperation share it, so a change of format shows in
// both verbs.
void PrintColumnsAndRows(std::ostream& out, const TableDrawingAccess::Listing& listing) {
  static const char* const kSorts[] = {"ascending", "descending", "unsorted"};
  out << "  shown from row " << listing.firstRow << ", column widths";
  for (const int width : listing.columnWidths) out << " " << width;
  out << "\n";
  out << "  columns:";
  for (const auto& [title, sort] : listing.columns) {
    out << " " << Quoted(title);
    // Other values print the title alone, which also keeps the index inside kSorts.
    if (sort == 0 || sort == 1) out << " (" << kSorts[sort] << ")";
  }
  out << "\n";
  for (std::size_t i = 0; i < listing.rows.size(); ++i) {
    out << "  row " << i << ":";
    for (const TableDrawingAccess::Cell& cell : listing.rows[i]) {
      out << " " << Quoted(cell.text) << (cell.truncated ? " (truncated)" : "");
    }
    out << "\n";
  }
  // Indexed by line.state, so a tree line's state has to be 0, 1 or 2; state 0 adds no word.
  static const char* const kTreeStates[] = {"", " expanded", " collapsed"};
  for (const TableDrawingAccess::Listing::TreeLine& line : listing.treeLines) {
    out << "  tree row " << line.row << " depth " << line.depth << kTreeStates[line.state]
        << ": item " << line.id << " " << Quoted(line.text) << " value " << Quoted(line.value)
        << "\n";
  }
  if (!listing.contentOffsets.empty()) {
    out << "  content offsets";
    for (const int offset : listing.contentOffsets) out << " " << offset;
    out << "\n";
  }
}

}  // namespace

void ScenarioRunner::AddLegendVerbs() {
  // The handlers look up their usage texts in m_verbs by these same words, as in
  // m_verbs.at("table"). A verb renamed here has to be renamed there too, or the lookup throws in
  // place of the usage message.
  Add("legend", 1, 1, "legend NAME", &ScenarioRunner::LegendListing);
  Add("legend-option", 3, 3,
      "legend-option NAME dock none|left|right | NAME trace-name|solution-name|variation-key "
      "on|off",
      &ScenarioRunner::LegendOption);
  Add("table", 2, 5,
      "table NAME markers|deltas | NAME legend|markers|deltas|datatable scroll "
      "up|down|page-up|page-down | scroll left|right|page-left|page-right [COL] | thumb-v DY | "
      "thumb-h DX [COL] | resize COL DELTA | move COL POS | reset-columns | sort COL",
      &ScenarioRunner::TableOperation);
  Add("legend-toggle", 2, 2, "legend-toggle NAME ITEM", &ScenarioRunner::LegendToggle);
  Add("trace-error", 3, 3, "trace-error NAME TRACE on|off", &ScenarioRunner::TraceError);
  Add("tooltip", 3, 3, "tooltip NAME X Y", &ScenarioRunner::Tooltip);
  Add("boxes", 1, 1, "boxes NAME", &ScenarioRunner::Boxes);
}

IPlotDrawing& ScenarioRunner::NeedLegend(const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(Need(name).wrapper.get());
  if (!doc || !doc->GetDisplayTypeManager())
    throw Error("'" + name + "' is no plot of this module");
  // Asking for the id this way can take one for a legend that does not exist yet, which FindTable
  // avoids by first testing whether the id exists.
  const long id = doc->GetIDForStockSource(L"Legend");
  std::list<IPlotDrawing*> drawings;
  doc->GetDisplayTypeManager()->GetDrawingsForEdit(id, drawings);
  if (drawings.empty()) throw Error("plot '" + name + "' has no legend");
  return *drawings.front();
}

void ScenarioRunner::LegendListing(const Args& a) {
  IPlotDrawing& legend = NeedLegend(a[0]);
  TableDrawingAccess::Listing listing;
  // List fills the listing and returns false when the drawing is not a table it can read.
  if (!TableDrawingAccess::List(legend, NeedPlotView(a[0]), listing))
    throw Error("the legend of '" + a[0] + "' is no table");
  const RECT& r = listing.rect;
  // A mode out of range is shown as "none", so the name lookup below stays inside kDockNames.
  const int dock =
      listing.dockMode >= DM_NONE && listing.dockMode <= DM_LEFT ? listing.dockMode : 0;
  m_out << "legend " << a[0] << ": dock " << kDockNames[dock] << ", "
        << (listing.transposed ? "transposed" : "not transposed") << ", rect (" << r.left << ", "
        << r.top << ", " << r.right << ", " << r.bottom << "), " << listing.rows.size()
        << " rows\n";
  PrintColumnsAndRows(m_out, listing);
}

void ScenarioRunner::LegendOption(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("'" + a[0] + "' is no plot of this module");
  const std::string& option = a[1];
  // Holds a DM_ value for the dock option and 0 or 1 for the three switches. The meaning depends
  // on the option, which is why both are passed to the edit.
  int value = 0;
  if (option == "dock") {
    if (a[2] == "none") {
      value = DM_NONE;
    } else if (a[2] == "right") {
      value = DM_RIGHT;
    } else if (a[2] == "left") {
      value = DM_LEFT;
    } else {
      throw Error("a dock mode is none, left or right, not '" + a[2] + "'");
    }
  } else if (option == "trace-name" || option == "solution-name" || option == "variation-key") {
    if (a[2] != "on" && a[2] != "off") throw Error("'" + option + "' is on or off");
    value = a[2] == "on" ? 1 : 0;
  } else {
    throw Error("usage: " + m_verbs.at("legend-option").usage);
  }
  // A kind whose legend stays docked (a stacked or digital plot) does not offer the mode on its
  // property page either: the edit is refused before any command runs.
  std::set<int> disallowed;
  // The set is filled for the dock option alone. For a switch it stays empty, so an "on" with
  // value 1 cannot be mistaken for a forbidden dock mode of the same number.
  if (option == "dock" && doc->GetDisplayTypeManager())
    doc->GetDisplayTypeManager()->GetDisallowedLegendDockModes(disallowed);
  if (disallowed.count(value) != 0) {
    // A refusal is an ordinary line of output, not an Error, and the legend is left as it was.
    m_out << "legend-option " << a[0] << " dock " << a[2]
          << ": refused (this plot keeps its legend docked)\n";
    return;
  }
  // The owner flag rebuilds the legend when the command is done; the legend source recorded
  // as edited has the curve mediator rebuild it at every synchronisation with the record, undo
  // and redo included.
  const long legendID = doc->GetIDForStockSource(L"Legend");
  // The edit captures the option and the value by copy, since it may run again on redo after this
  // method and its arguments are gone. The legend's change bit goes with all four options; the
  // dock bit is added for "dock" alone, as the switches do not alter the drawing order.
  const bool ran = plot.report->owner.ExecuteCommand(new HostAttributeEditCommand(
      *doc, plot.report->owner, legendID,
      std::function<void(LegendRenderAttribute&)>([option, value](LegendRenderAttribute& legend) {
        if (option == "dock") {
          legend.SetDockMode(value);
        } else if (option == "trace-name") {
          legend.SetShowTraceName(value != 0);
        } else if (option == "solution-name") {
          legend.SetShowSolutionName(value != 0);
        } else {
          // The option was checked above, so what remains here is "variation-key".
          legend.SetShowVariationKey(value != 0);
        }
      }),
      {kLegendChangedBit, legendID, std::nullopt,
       option == "dock" ? std::vector<std::size_t>{kDockModeChangedBit}
                        : std::vector<std::size_t>{}},
      {L"EditLegend", L"Edit Legend"}));
  m_out << "legend-option " << a[0] << " " << option << " " << a[2] << ": "
        << (ran ? "ok" : "not run") << "\n";
}

// Returns null when the table is missing and leaves the message to the caller. A kind other than
// datatable, markers or deltas is treated as the legend, so the caller has to check the word
// first, as TableOperation does.
IPlotDrawing* ScenarioRunner::FindTable(const std::string& name, const std::string& kind) {
  auto* doc = dynamic_cast<PlotDoc*>(Need(name).wrapper.get());
  IDisplayTypeManager* manager = doc ? doc->GetDisplayTypeManager() : nullptr;
  if (!manager) return nullptr;
  if (kind == "datatable") return DataTableAccess::FindTableDrawing(*manager);
  if (kind == "markers" || kind == "deltas") return FindMarkerTable(*doc, kind == "deltas");
  // Looked up without taking an id for a legend the plot does not have.
  long id = 0;
  if (!doc->GetDisplayDataManager().DoesIDExistForStockSource(L"Legend", id)) return nullptr;
  std::list<IPlotDrawing*> drawings;
  manager->GetDrawingsForEdit(id, drawings);
  return drawings.empty() ? nullptr : drawings.front();
}

// With two arguments this lists a marker table. With more it reduces the words to an operation, a
// direction and two numbers for TableDrawingAccess::Operate, and the meaning of the two numbers
// depends on the operation.
void ScenarioRunner::TableOperation(const Args& a) {
  const std::string& kind = a[1];
  if (kind != "legend" && kind != "markers" && kind != "deltas" && kind != "datatable")
    throw Error("the table is 'legend', 'markers', 'deltas' or 'datatable', not '" + kind + "'");
  // The short form lists, and just the two marker tables have it here; the legend's listing has
  // its own verb.
  if (a.size() == 2 && kind != "markers" && kind != "deltas")
    throw Error("usage: " + m_verbs.at("table").usage);
  if (!dynamic_cast<PlotDoc*>(Need(a[0]).wrapper.get()))
    throw Error("'" + a[0] + "' is no plot of this module");
  // NeedLegend throws for a missing legend, so the null test below concerns the other three kinds,
  // and kNames needs no entry for "legend".
  IPlotDrawing* table = kind == "legend" ? &NeedLegend(a[0]) : FindTable(a[0], kind);
  if (!table) {
    static const std::map<std::string, std::string> kNames = {
        {"datatable", "data"}, {"markers", "marker"}, {"deltas", "delta-marker"}};
    throw Error("plot '" + a[0] + "' has no " + kNames.at(kind) + " table");
  }
  if (a.size() == 2) {
    TableDrawingAccess::Listing listing;
    if (!TableDrawingAccess::List(*table, NeedPlotView(a[0]), listing))
      throw Error("the " + kind + " table of '" + a[0] + "' is no table");
    const RECT& r = listing.rect;
    m_out << "table " << a[0] << " " << kind << ": rect (" << r.left << ", " << r.top << ", "
          << r.right << ", " << r.bottom << "), " << listing.rows.size() << " rows\n";
    PrintColumnsAndRows(m_out, listing);
    return;
  }
  // From here on the name stands for whichever table was chosen, not just the legend.
  IPlotDrawing& legend = *table;
  const std::string& op = a[2];
  std::string what;
  int first = 0;
  int second = 0;
  // The sideways steps may name the column whose content a digital legend scrolls.
  const bool sideways =
      op == "thumb-h" ||
      (op == "scroll" && a.size() >= 4 &&
       (a[3] == "left" || a[3] == "right" || a[3] == "page-left" || a[3] == "page-right"));
  // The optional column travels in the first number: "scroll left 2" gives what = "left" and first
  // = 2. "scroll up 2" is refused, because only sideways steps may have a fifth argument. Without
  // a column, first stays 0.
  if (op == "scroll") {
    if (a.size() != 4 && !(sideways && a.size() == 5))
      throw Error("usage: " + m_verbs.at("table").usage);
    what = a[3];
    if (a.size() == 5) first = ToInt(a[4], "COL", 0, 100000);
  } else if (op == "thumb-v" || op == "thumb-h" || op == "sort") {
    // Here the distance comes first and the column second, the reverse of scroll: "thumb-h -15 2"
    // gives first = -15 and second = 2. For sort, the first number is the column.
    if (a.size() != 4 && !(sideways && a.size() == 5))
      throw Error("usage: " + m_verbs.at("table").usage);
    first = ToInt(a[3], op == "sort" ? "COL" : "DELTA", -100000, 100000);
    if (a.size() == 5) second = ToInt(a[4], "COL", 0, 100000);
  } else if (op == "resize" || op == "move") {
    if (a.size() != 5) throw Error("usage: " + m_verbs.at("table").usage);
    // The column comes first, then the change or the new position: "resize 1 -20" gives first = 1
    // and second = -20.
    first = ToInt(a[3], "COL", 0, 100000);
    second = ToInt(a[4], op == "move" ? "POS" : "DELTA", -100000, 100000);
  } else if (op != "reset-columns" || a.size() != 3) {
    throw Error("usage: " + m_verbs.at("table").usage);
  }
  // Two results are kept apart: the return value says whether the table knows the operation, and
  // answer whether it did anything. A known operation without effect, reported as "unchanged", is
  // no error.
  bool answer = false;
  if (!TableDrawingAccess::Operate(legend, NeedPlotView(a[0]), op, what, first, second, answer))
    throw Error("the " + kind + " table of '" + a[0] + "' does not know '" + op + " " + what + "'");
  m_out << "table " << a[0] << " " << kind << " " << op;
  // Echoes the arguments as typed, from the one after the operation, so an omitted column is not
  // shown as 0.
  for (std::size_t i = 3; i < a.size(); ++i) m_out << " " << a[i];
  m_out << ": " << (answer ? "done" : "unchanged") << "\n";
}

void ScenarioRunner::LegendToggle(const Args& a) {
  IPlotDrawing& legend = NeedLegend(a[0]);
  const long item = ToInt(a[1], "ITEM", 0, 100000000);
  // A false return means that the id is not in the legend's tree, so "done" is printed only for an
  // item that was found.
  if (!TableDrawingAccess::ToggleTreeItem(legend, NeedPlotView(a[0]), item))
    throw Error("the legend of '" + a[0] + "' has no tree item " + a[1]);
  m_out << "legend-toggle " << a[0] << " " << item << ": done\n";
}

void ScenarioRunner::TraceError(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  if (a[2] != "on" && a[2] != "off") throw Error("usage: " + m_verbs.at("trace-error").usage);
  FakePlotOwner::Trace* trace = plot.report->owner.FindTrace(ToInt(a[1], "TRACE", 0, 1000000));
  if (!trace) throw Error("the report has no trace " + a[1]);
  // Written straight into the fake owner. Unlike LegendOption, this runs no command and raises no
  // change flag, so there is nothing to undo.
  trace->inError = a[2] == "on";
  m_out << "trace-error " << a[0] << " " << a[1] << ": " << a[2] << "\n";
}

void ScenarioRunner::Tooltip(const Args& a) {
  const int x = ToInt(a[1], "X", 0, kMaxWindowSide);
  const int y = ToInt(a[2], "Y", 0, kMaxWindowSide);
  // Called for its effects, with the result dropped: it prepares the sub views, and for an eye
  // plot it paints the window and throws if the grid is smaller than 2x2 pixels. The probe below
  // needs that state.
  NeedPointableView(a[0]);
  std::unique_ptr<IPlotProbeHit> hit = NeedPlotView(a[0]).ProbeHit(x, y);
  std::vector<AString> lines;
  m_out << "tooltip " << a[0] << " " << x << " " << y << ":";
  // Nothing under the point and a hit without a tooltip both print "none".
  if (!hit || !hit->GetTooltip(lines)) {
    m_out << " none\n";
    return;
  }
  m_out << "\n";
  for (const AString& line : lines) m_out << "  " << line.ToUtf8() << "\n";
}

void ScenarioRunner::Boxes(const Args& a) {
  // The first five entries are the Cartesian axes. The sixth, index 5, serves the polar angle
  // labels, which are added below with axis = 5; the two have to change together.
  static const char* const kAxes[] = {"X", "Y1", "Y2", "Y3", "Y4", "angle"};
  BasePlotView& view = NeedPlotView(a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(Need(a[0]).wrapper.get());
  if (!doc) throw Error("'" + a[0] + "' is no plot of this module");
  auto& context = static_cast<IPlotRefreshContext&>(view);
  IDraw3DDevice* screen = context.GetScreenDevice();
  if (!screen || !screen->GetDrawFun()) throw Error("plot '" + a[0] + "' has no screen");
  // The picture first: the boxes and texts are those it draws.
  view.DrawBackground(screen);
  view.RefreshTo(screen);
  std::vector<AxisTextRow> texts = ListAxisTexts(*doc, context);
  for (PolarChartLabel& label : ListPolarAngleLabels(*doc, context))
    texts.push_back({.axis = 5, .text = std::move(label.text), .box = label.box});
  // The tables by the words of the `table` verb.
  std::vector<std::pair<std::string, IPlotDrawing*>> tables;
  std::list<IPlotDrawing*> legends;
  if (doc->GetDisplayTypeManager())
    doc->GetDisplayTypeManager()->GetDrawingsForEdit(doc->GetIDForStockSource(L"Legend"), legends);
  if (!legends.empty()) tables.emplace_back("legend", legends.front());
  if (IPlotDrawing* table = FindMarkerTable(*doc, false)) tables.emplace_back("markers", table);
  if (IPlotDrawing* table = FindMarkerTable(*doc, true)) tables.emplace_back("deltas", table);

  // Every thing drawn that must stay clear of the others, in the order of the listing: each
  // line names the things after it that it overlaps, so that every pair is said once.
  struct Thing {
    std::string name;
    RECT box;
    std::string head;  // what the line says before "covers"; empty: a line only for an overlap
  };
  // The order of this list decides which line reports an overlap, because a thing names just the
  // things after it. It runs: floating tables, docked tables, color keys, axis titles, marker
  // labels, then the other axis texts.
  std::vector<Thing> things;
  std::vector<Thing> docked;
  std::size_t floating = 0;
  for (const auto& [kind, table] : tables) {
    TableDrawingAccess::Listing listing;
    // A reference taken before List runs, so it shows the box that List fills in.
    const RECT& d = listing.drawn;
    // Skips a table that cannot be listed or whose drawn box is empty. With y up, a real box has
    // top above bottom, so a box of zeros is dropped. The floating count below therefore covers
    // drawn tables alone.
    if (!TableDrawingAccess::List(*table, context, listing) || d.right <= d.left ||
        d.top <= d.bottom)
      continue;
    std::ostringstream head;
    if (listing.dockMode == DM_NONE) {
      ++floating;
      head << kind << ": " << (listing.placeKept ? "kept place" : "default place") << ", box "
           << d.left << " " << d.bottom << " " << d.right << " " << d.top;
      // The box is copied into the list, which matters because the listing it refers to ends with
      // this pass of the loop.
      things.push_back({kind, d, head.str()});
    } else {
      head << "docked " << kind << ", box " << d.left << " " << d.bottom << " " << d.right << " "
           << d.top;
      docked.push_back({"docked " + kind, d, head.str()});
    }
  }
  // A floating table's line names the docked legend it lies over.
  things.insert(things.end(), docked.begin(), docked.end());
  RECT client{};
  view.GetClientRect(&client);
  const long width = client.right - client.left;
  const long height = client.bottom - client.top;
  for (IColorKey* key : view.GetColorKeys()) {
    RECT r;
    if (!view.GetColorKeyRect(key, r)) continue;
    AString name;
    key->GetTitle(name);
    // Client pixels with y down, as device pixels with y up.
    const RECT box{r.left, height - r.bottom, r.right, height - r.top};
    std::ostringstream head;
    head << "key " << Quoted(name) << ", box " << box.left << " " << box.bottom << " " << box.right
         << " " << box.top;
    things.push_back({"key " + Quoted(name), box, head.str()});
  }
  for (const AxisTextRow& text : texts) {
    if (!text.title) continue;
    const std::string name = std::string(kAxes[text.axis]) + " " + Quoted(text.text);
    things.push_back({name, text.box, "title " + name});
  }
  for (const MarkerLabelRow& label : ListMarkerLabels(*doc, context)) {
    const std::string name = "marker " + Quoted(label.name);
    std::ostringstream head;
    head << name << ", box " << label.box.left << " " << label.box.bottom << " " << label.box.right
         << " " << label.box.top;
    things.push_back({name, label.box, head.str()});
  }
  // These texts come last and have an empty head, so the things before them name them as covered,
  // and they get a line of their own only when they overlap a later text or the window edge.
  for (const AxisTextRow& text : texts) {
    if (text.title) continue;
    things.push_back({std::string(kAxes[text.axis]) + " " + Quoted(text.text), text.box, ""});
  }

  m_out << "boxes " << a[0] << ": " << floating << " floating table(s), " << texts.size()
        << " axis text(s)\n";
  // A box reaches past the window when a pixel of it lies outside the client area.
  const auto pastEdge = [&](const RECT& r) {
    // Right and top are exclusive limits: in a window 800 wide, a box with right = 800 is inside
    // and one with right = 801 is past the edge.
    return r.left < 0 || r.bottom < 0 || r.right > width || r.top > height;
  };
  // Counts pairs and window edges together: a box that overlaps two later boxes and also crosses
  // the edge adds 3.
  int overlaps = 0;
  for (std::size_t i = 0; i < things.size(); ++i) {
    std::vector<std::string> covered;
    // Starting at i + 1 tests a pair once and keeps a thing from being compared with itself.
    for (std::size_t j = i + 1; j < things.size(); ++j)
      if (Overlap(things[i].box, things[j].box)) covered.push_back(things[j].name);
    if (pastEdge(things[i].box)) covered.push_back("window edge");
    overlaps += static_cast<int>(covered.size());
    // A thing with a head prints its line even when it covers nothing, so its box can be read from
    // the listing; one without a head is left out.
    if (things[i].head.empty() && covered.empty()) continue;
    m_out << "  " << (things[i].head.empty() ? things[i].name : things[i].head) << ", covers";
    for (std::size_t k = 0; k < covered.size(); ++k) m_out << (k ? ", " : " ") << covered[k];
    m_out << (covered.empty() ? " nothing" : "") << "\n";
  }
  m_out << "  overlaps: " << overlaps << "\n";
}
