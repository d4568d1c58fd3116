// The round trip of a saved plot: the plot's file (with its report) is loaded into a new plot
// of the same type and size, which saves it again; both files must be the same apart from the
// ids a load renews. The same must hold after an undo and a redo of the plot's last command, and
// after the property window listed every page of every drawing: neither changes what is saved.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "ScenarioRunner.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/prop/CPropEditor.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/PropTab.h"
#include "mfc/core/CRect.h"
#include "mfc/core/CString.h"
#include "mfc/wnd/CWnd.h"
#include "plot/BaseCartesianPlotView.h"
#include "plot/BasePlotView.h"
#include "plot/DataTableAccess.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TableDrawingAccess.h"

namespace {

using Error = ScenarioRunner::Error;

// The lines that hold ids a loaded plot takes anew: the document's id counter and the ids of the
// sources it makes afresh.
bool IsRenewedID(const std::string& line) {
  return line.find("\"NextUniqueID\"") != std::string::npos ||
         line.find("\"DataSourceID\"") != std::string::npos;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::string ScenarioRunner::SavedText(PlotHost::Plot& plot, const std::string& name,
                                      bool withReport, std::size_t* items) {
  io::CBlock block(L"Plot");
  plot.wrapper->SaveWrapperInfo(block);
  // With the report, the report's part of the plot too: its data manager, as the host saves
  // it with the project.
  if (withReport && !block.IsEmpty()) DataManagerOf(name).DoDataExchange(block, false);
  if (items) *items = block.Size();
  std::string text;
  if (!block.IsEmpty() && !io::CBlockText::Write(block, text))
    throw Error("the plot's blocks nest too deep");
  return text;
}

bool ScenarioRunner::LoadPlot(const std::string& name, int type, int width, int height,
                              io::CBlock& block, const std::string& shared, io::CBlock* report) {
  PlotHost::Plot* plot = m_host.Create(name, shared);
  if (!plot) throw Error("the factory made no plot");
  CWnd& window = m_host.MakeWindow(*plot, width, height);
  const CRect rect(0, 0, width, height);
  // A file saved with its report gives the new plot's data manager its sources and state. The
  // host reads the report before it initialises its plots, as a project is opened: the stock
  // sources the plot makes then find their saved ids and attributes (axis scales, formats,
  // view windows) in place of fresh defaults, which a later read would not replace. The read
  // puts back first what a damaged file carried away, the data manager's block among them; a
  // file without that block reads nothing there.
  if (report) DataManagerOf(name).DoDataExchange(*report, true);
  const bool withReport =
      report && report->Find(L"PlotDisplayDataManager", io::CBlock_item::kBlockItem);
  plot->report->owner.SetPlotType(type);
  plot->type = type;
  const bool ok = plot->wrapper->InitPlot(&window, type, CString(name.c_str()), &block, &rect);
  if (ok && withReport) {
    PlotDisplayDataManager& mgr = DataManagerOf(name);
    for (const IPlotDataSource* source : mgr.GetSourceList())
      mgr.DoSourceOp(*source, PlotDisplayDataManager::kAddSource);
  }
  return ok;
}

// The first line where `again` differs from `first` apart from renewed ids; empty when none.
// Entries kept under ids beside those of the first file count: a plot that carries them grows
// at every save.
std::string ScenarioRunner::FirstDifference(const std::string& first, const std::string& again) {
  const std::vector<std::string> a = Lines(first);
  const std::vector<std::string> b = Lines(again);
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i] == b[j] || (IsRenewedID(a[i]) && IsRenewedID(b[j]))) {
      ++i;
      ++j;
      continue;
    }
    return "line " + std::to_string(i + 1) + ": " + a[i] + " became " + b[j];
  }
  if (i < a.size() || j < b.size())
    return std::to_string(a.size()) + " lines became " + std::to_string(b.size());
  return std::string();
}

void ScenarioRunner::ReplayTraces(const std::string& from, const std::string& to) {
  ReplayTraces({{from, to}});
}

void ScenarioRunner::ReplayTraces(const std::vector<std::pair<std::string, std::string>>& copies) {
  // The lines of all plots, in the order they came.
  std::vector<std::tuple<std::size_t, const Args*, const std::string*>> lines;
  for (const auto& [from, to] : copies) {
    const auto given = m_replayed.find(from);
    const auto at = m_replayedAt.find(from);
    if (given == m_replayed.end()) continue;
    for (std::size_t i = 0; i < given->second.size(); ++i) {
      const std::size_t order =
          at != m_replayedAt.end() && i < at->second.size() ? at->second[i] : i;
      lines.emplace_back(order, &given->second[i], &to);
    }
    // The replayed lines give X values in the unit the original's `x-axis` named: the copy
    // reads them in it too, or a plot in ns would come back a billion times wider.
    if (const auto unit = m_xUnits.find(from); unit != m_xUnits.end()) m_xUnits[to] = unit->second;
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
  // A plot the host gave no traces (one it loaded and left so) is not updated either.
  if (lines.empty()) return;
  // The copy gets what the host printed for the plot, not the scenario's output.
  std::ostringstream quiet;
  std::streambuf* shown = m_out.rdbuf(quiet.rdbuf());
  try {
    for (const auto& [order, words, to] : lines) {
      Args args(words->begin() + 1, words->end());
      args[0] = *to;
      m_verbs.at((*words)[0]).run(args);
    }
  } catch (...) {
    m_out.rdbuf(shown);
    throw;
  }
  m_out.rdbuf(shown);
  // What the host does for a plot whose traces changed before it paints it.
  for (const auto& [from, to] : copies) {
    if (!m_replayed.contains(from)) continue;
    PlotHost::Plot& plot = Need(to);
    plot.wrapper->UpdatePlot(true, nullptr);
    plot.wrapper->DoSynchronize(nullptr);
  }
}

std::string ScenarioRunner::PaintedPicture(const std::string& name) {
  std::ostringstream quiet;
  std::streambuf* shown = m_out.rdbuf(quiet.rdbuf());
  const std::string file = ".round-trip.png";
  bool painted = false;
  try {
    if (FindView(name)) {
      Render({name, file});
      painted = true;
    }
  } catch (const Error&) {
    // A view that cannot be painted has no picture to compare.
  } catch (...) {
    m_out.rdbuf(shown);
    throw;
  }
  m_out.rdbuf(shown);
  if (!painted) return std::string();
  const std::filesystem::path path = std::filesystem::path(m_outDir) / file;
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return bytes.str();
}

// What a view keeps of its own and no file holds: the best vertical fit's display factors,
// where each table is scrolled to, the column a header click sorts a table by, the widths of
// columns the user resized (a table's columns have no ids to file them under) and the data
// table's page. The copy starts without them, so
// it is given the plot's before the pictures are compared; each one given is printed. What
// else the pictures show comes from the file and must be the same.
std::vector<std::string> ScenarioRunner::MatchViewState(const std::string& from,
                                                        const std::string& to) {
  std::vector<std::string> given;
  if (!FindView(from) || !FindView(to)) return given;
  const auto scaled = [&](const std::string& name) {
    for (const ICartesianCurveGroup* group : CartesianGroupsOf(name))
      if (group->HasVisualYScaling()) return true;
    return false;
  };
  if (scaled(from) && !scaled(to)) {
    NeedView(to).SendMessage(WM_COMMAND, MAKEWPARAM(BaseCartesianPlotView::kCmdBestVerticalFit, 0),
                             0);
    given.push_back("the best vertical fit");
  }
  BasePlotView& fromView = NeedPlotView(from);
  BasePlotView& toView = NeedPlotView(to);
  for (const char* kind : {"legend", "markers", "deltas", "datatable"}) {
    IPlotDrawing* fromTable = FindTable(from, kind);
    IPlotDrawing* toTable = FindTable(to, kind);
    TableDrawingAccess::Listing want, have;
    if (!fromTable || !toTable || !TableDrawingAccess::List(*fromTable, fromView, want) ||
        !TableDrawingAccess::List(*toTable, toView, have))
      continue;
    // What was given, in words (a column or a value below 0 is not told).
    const auto told = [&](const char* what, std::size_t column, int value) {
      std::ostringstream text;
      text << "the " << kind << " table's " << what;
      if (column != std::string::npos) text << " " << column;
      if (value >= 0) text << " " << value;
      given.push_back(text.str());
    };
    // One step at a time, as the user scrolled; a step that changes nothing ends it (whatever
    // it answered: a table that claims a step it did not take must not hold the round trip).
    const auto step = [&](const std::string& what, int column = 0) {
      bool answer = false;
      const TableDrawingAccess::Listing before = have;
      TableDrawingAccess::Operate(*toTable, toView, "scroll", what, column, 0, answer);
      TableDrawingAccess::List(*toTable, toView, have);
      return answer &&
             (have.firstRow != before.firstRow || have.firstColumn != before.firstColumn ||
              have.contentOffsets != before.contentOffsets);
    };
    if (have.firstRow != want.firstRow) {
      while (have.firstRow != want.firstRow &&
             step(have.firstRow < want.firstRow ? "down" : "up")) {
      }
      told("first row", std::string::npos, want.firstRow);
    }
    if (have.firstColumn != want.firstColumn) {
      while (have.firstColumn != want.firstColumn &&
             step(have.firstColumn < want.firstColumn ? "right" : "left")) {
      }
      told("first column", std::string::npos, want.firstColumn);
    }
    for (std::size_t c = 0; c < want.contentOffsets.size() && c < have.contentOffsets.size(); ++c) {
      if (have.contentOffsets[c] == want.contentOffsets[c]) continue;
      const int column = static_cast<int>(c);
      while (have.contentOffsets[c] != want.contentOffsets[c] &&
             step(have.contentOffsets[c] < want.contentOffsets[c] ? "right" : "left", column)) {
      }
      told("content offset of column", c, want.contentOffsets[c]);
    }
    // A header click sorts ascending, a second one descending.
    for (std::size_t c = 0; c < want.columns.size() && c < have.columns.size(); ++c) {
      const int sort = want.columns[c].second;
      if (sort == have.columns[c].second || sort == 2) continue;
      for (int click = 0; click < 2 && have.columns[c].second != sort; ++click) {
        bool answer = false;
        TableDrawingAccess::Operate(*toTable, toView, "sort", "", static_cast<int>(c), 0, answer);
        TableDrawingAccess::List(*toTable, toView, have);
      }
      told(sort == 0 ? "ascending sort by column" : "descending sort by column", c, -1);
    }
    if (want.columnWidths.size() == have.columnWidths.size())
      for (std::size_t c = 0; c < want.columnWidths.size(); ++c) {
        if (have.columnWidths[c] == want.columnWidths[c]) continue;
        bool answer = false;
        TableDrawingAccess::Operate(*toTable, toView, "resize", "", static_cast<int>(c),
                                    want.columnWidths[c] - have.columnWidths[c], answer);
        TableDrawingAccess::List(*toTable, toView, have);
        told("width of column", c, want.columnWidths[c]);
      }
  }
  auto* fromDoc = dynamic_cast<PlotDoc*>(Need(from).wrapper.get());
  auto* toDoc = dynamic_cast<PlotDoc*>(Need(to).wrapper.get());
  DataTableAccess::Pages want, have;
  if (fromDoc && toDoc && fromDoc->GetDisplayTypeManager() && toDoc->GetDisplayTypeManager() &&
      DataTableAccess::ListPages(*fromDoc->GetDisplayTypeManager(), want) &&
      DataTableAccess::ListPages(*toDoc->GetDisplayTypeManager(), have) &&
      want.current != have.current) {
    DataTableAccess::ReleasePageBar(*toDoc->GetDisplayTypeManager(), 4, want.current, toView);
    given.push_back("the data table's page " + std::to_string(want.current + 1));
  }
  return given;
}

void ScenarioRunner::RoundTrip(const Args& a) {
  m_out << "round-trip " << a[0] << ":\n";
  if (!RoundTripPlot(a[0], m_out)) throw Error("'" + a[0] + "' does not come back whole");
}

bool ScenarioRunner::RoundTripPlot(const std::string& name, std::ostream& out) {
  PlotHost::Plot& plot = Need(name);
  // The pictures are compared without a selection, which only the plot shown has.
  if (auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get()); doc && doc->GetDisplayTypeManager()) {
    doc->DeselectTraces();
    doc->DeselectAll();
  }
  // The plots of its report, in the order they were made; each painted, as a user sees them
  // before saving (a report keeps the places its plots' views laid out).
  std::vector<std::string> members;
  for (const IPlotWrapperV2* wrapper : plot.report->plots)
    for (const std::string& other : m_host.Names())
      if (m_host.Find(other)->wrapper.get() == wrapper) members.push_back(other);
  if (members.empty()) members.push_back(name);
  for (const std::string& member : members) PaintedPicture(member);
  const std::string saved = SavedText(plot, name, true);
  if (saved.empty()) {
    out << "  nothing saved\n";
    return true;
  }
  bool whole = true;
  const auto report = [&](const char* what, const std::string& again) {
    const std::string difference = FirstDifference(saved, again);
    out << "  " << what << ": " << (difference.empty() ? "the same file" : difference) << "\n";
    whole = whole && difference.empty();
  };

  // Saved, loaded into a new plot that the host gives the same traces, and saved again; both
  // painted first, as a user sees them before saving, and both pictures the same. The other
  // plots of its report are loaded with it into one new report, as a project opens them all:
  // the report's traces are theirs too, and what the host gives and takes from one of them
  // (a trace deleted from one plot) acts on the report they share.
  std::string again;
  {
    std::vector<std::pair<std::string, std::string>> copies;
    std::string shared;
    if (members.size() > 1) {
      shared = "round-trip of report " + std::to_string(++m_roundTripReports);
      while (m_host.Find(shared)) shared += "'";
    }
    bool loaded = true;
    try {
      // The report is read from the plot's own file, before any of its plots is initialised.
      io::CBlock reportBlock(L"Plot");
      io::CBlockText::Error readError;
      if (io::CBlockText::Read(saved, reportBlock, &readError) != 0)
        throw Error("the saved plot does not read: " + readError.message);
      std::string copy;
      for (const std::string& member : members) {
        PlotHost::Plot& original = Need(member);
        const std::string text = member == name ? saved : SavedText(original, member, true);
        if (text.empty()) continue;  // a plot never initialised has nothing to load
        io::CBlock block(L"Plot");
        if (io::CBlockText::Read(text, block, &readError) != 0)
          throw Error("the saved plot does not read: " + readError.message);
        std::string name2 = "round-trip of " + member;
        while (m_host.Find(name2)) name2 += "'";
        // The type the host made the plot with (a project keeps it), which may name a variant
        // of the type the plot answers (a Smith chart with contours is a Smith chart).
        CRect size(0, 0, 0, 0);
        original.window->GetClientRect(&size);
        const bool ok = LoadPlot(name2, original.type, size.Width(), size.Height(), block, shared,
                                 copies.empty() ? &reportBlock : nullptr);
        copies.emplace_back(member, name2);
        if (member == name) {
          copy = name2;
          loaded = ok;
        }
      }
      if (loaded) {
        ReplayTraces(copies);
        for (const auto& [member, copied] : copies) PaintedPicture(copied);
        again = SavedText(*m_host.Find(copy), copy, true);
        // Saved before the copy is given the view state no file holds, which must not hide a
        // difference in what a file does hold.
        const std::vector<std::string> given = MatchViewState(name, copy);
        if (!given.empty()) {
          out << "  given to the copy, as no file holds it:";
          for (std::size_t i = 0; i < given.size(); ++i) out << (i ? ", " : " ") << given[i];
          out << "\n";
        }
        const std::string picture = PaintedPicture(name);
        const std::string picturedAgain = PaintedPicture(copy);
        if (picture != picturedAgain) {
          out << "  loaded and painted: another picture\n";
          whole = false;
        }
      }
    } catch (...) {
      for (auto it = copies.rbegin(); it != copies.rend(); ++it) DropCopy(it->second);
      throw;
    }
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) DropCopy(it->second);
    if (!loaded) throw Error("the saved plot does not load");
  }
  report("loaded and saved again", again);

  // An undo and a redo of the last command give back the plot that was saved.
  VelmarCommandProcessor& processor = plot.report->owner.GetCommandProcessor();
  if (processor.GetUndoCount() > 0 && processor.Undo()) {
    if (!processor.Redo()) throw Error("the last command of '" + name + "' does not redo");
    report("after an undo and a redo", SavedText(plot, name, true));
  }

  // Listing the properties of the plot and of each of its drawings changes nothing.
  if (auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get()); doc && doc->GetDisplayTypeManager()) {
    IDesktop* desktop = GetGlobalIDesktop();
    auto* window = dynamic_cast<CPropEditor*>(desktop ? desktop->GetPropertyWindow() : nullptr);
    const auto listAll = [&] {
      if (!window || !doc->OwnsPropWin()) return;
      for (const PropTab* tab : window->GetTabs()) window->ListTab(tab->GetTabType());
    };
    ISourceDrawingMapper::DrawingMap drawings;
    doc->GetAllDrawings(drawings);
    doc->DeselectTraces();
    doc->DeselectAll();
    listAll();
    for (const auto& [source, list] : drawings)
      for (const IPlotDrawing* drawing : list) {
        doc->DeselectTraces();
        doc->SetSelection(*drawing, false);
        listAll();
      }
    doc->DeselectTraces();
    doc->DeselectAll();
    report("after listing every property page", SavedText(plot, name, true));
  }
  return whole;
}

void ScenarioRunner::DropCopy(const std::string& copy) {
  m_host.Destroy(copy);
  // The next copy of that name holds none of this one's traces: a trace given to one plot of
  // its report is given only to the plots that hold it.
  ForgetPlot(copy);
  m_replayed.erase(copy);
  m_replayedAt.erase(copy);
}

bool ScenarioRunner::RoundTripAll(std::ostream& out, const std::string& scenario) {
  // The traces are given again from the files the scenario named.
  const std::string parent = std::filesystem::path(scenario).parent_path().string();
  const std::string saved = m_scenarioDir;
  if (!scenario.empty()) m_scenarioDir = parent.empty() ? "." : parent;
  const std::size_t checksBefore = diag::AssertSink::Reports().size();
  bool whole = true;
  for (const std::string& name : m_host.Names()) {
    out << "round-trip " << name << ":\n";
    try {
      whole = RoundTripPlot(name, out) && whole;
    } catch (const std::exception& e) {
      out << "  error: " << e.what() << "\n";
      whole = false;
    }
  }
  const auto& reports = diag::AssertSink::Reports();
  for (std::size_t i = checksBefore; i < reports.size(); ++i) {
    out << "  internal check: " << std::filesystem::path(reports[i].file).filename().string()
        << ": " << reports[i].expression << "\n";
    whole = false;
  }
  m_scenarioDir = saved;
  return whole;
}

void ScenarioRunner::SamePlot(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotHost::Plot& other = Need(a[1]);
  // Painted first, as a user sees a plot before saving it.
  const bool samePicture = PaintedPicture(a[0]) == PaintedPicture(a[1]);
  const std::string difference =
      FirstDifference(SavedText(other, a[1], true), SavedText(plot, a[0], true));
  m_out << "same-plot " << a[0] << " " << a[1] << ": "
        << (difference.empty() ? "the same file" : difference) << ", "
        << (samePicture ? "the same picture" : "another picture") << "\n";
}

void ScenarioRunner::AddRoundTripVerbs() {
  Add("round-trip", 1, 1, "round-trip NAME", &ScenarioRunner::RoundTrip);
  Add("same-plot", 2, 2, "same-plot NAME OTHER", &ScenarioRunner::SamePlot);
}
