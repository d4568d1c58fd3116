// Verbs of the selection: what the user picks in a plot, the drawing under the pointer, and the
// host's own trace selection, which follows the curves the user picks.
#include <cctype>
#include <list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/IMarkerHighlightData.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDrawing.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

namespace {

bool IsWholeNumber(const std::string& text) {
  std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
  if (start == text.size()) return false;
  for (std::size_t i = start; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

using Error = ScenarioRunner::Error;

// The document of a plot that has a plot type.
PlotDoc& KindDoc(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + name + "' is no plot document");
  if (!doc->GetDisplayTypeManager()) throw Error("plot '" + name + "' has no plot type");
  return *doc;
}

// A drawing of the plot by drawing id (a whole number) or else by its name.
const IPlotDrawing& NeedDrawing(PlotDoc& doc, const std::string& plotName,
                                const std::string& drawing) {
  if (IsWholeNumber(drawing)) {
    long id = 0;
    try {
      id = std::stol(drawing);
    } catch (const std::out_of_range&) {
      throw Error("drawing id '" + drawing + "' is out of range");
    }
    if (const IPlotDrawing* found = doc.GetDrawingByID(id)) return *found;
  } else {
    const AString name = AString::FromUtf8(drawing);
    std::vector<INamedDrawing3D*> all;
    doc.GetAllDrawings(all);
    for (INamedDrawing3D* named : all) {
      auto* found = dynamic_cast<const IPlotDrawing*>(named);
      if (found && found->GetName() == name) return *found;
    }
  }
  throw Error("plot '" + plotName + "' has no drawing '" + drawing + "'");
}

}  // namespace

void ScenarioRunner::AddSelectionVerbs() {
  Add("select", 2, 3, "select NAME DRAWING [add]", &ScenarioRunner::Select);
  Add("deselect", 1, 1, "deselect NAME", &ScenarioRunner::Deselect);
  Add("selection", 1, 1, "selection NAME", &ScenarioRunner::SelectionListing);
  Add("highlight", 1, 2, "highlight NAME [DRAWING]", &ScenarioRunner::Highlight);
  Add("traces-selected", 1, 1, "traces-selected NAME", &ScenarioRunner::TracesSelected);
  Add("delete-selection", 1, 1, "delete-selection NAME", &ScenarioRunner::DeleteSelection);
}

// As a click on a drawing does: the host's trace selection is dropped, the drawing selected
// (with "add", toggled in the selection, as with Ctrl), and the traces of the selected curves
// selected in the host.
void ScenarioRunner::Select(const Args& a) {
  PlotDoc& doc = KindDoc(Need(a[0]), a[0]);
  if (a.size() == 3 && a[2] != "add") throw Error("expected 'add', got '" + a[2] + "'");
  const IPlotDrawing& drawing = NeedDrawing(doc, a[0], a[1]);
  doc.DeselectTraces();
  const bool changed = doc.SetSelection(drawing, a.size() == 3);
  doc.SelectTracesOfSelectedCurveDrawings();
  std::list<const IPlotDrawing*> selection;
  m_out << "select " << a[0] << " " << a[1] << ": " << (changed ? "changed" : "unchanged") << ", "
        << doc.GetCurrentSelection(selection) << " selected\n";
}

void ScenarioRunner::Deselect(const Args& a) {
  PlotDoc& doc = KindDoc(Need(a[0]), a[0]);
  doc.DeselectTraces();
  doc.DeselectAll();
  std::list<const IPlotDrawing*> selection;
  m_out << "deselect " << a[0] << ": " << doc.GetCurrentSelection(selection) << " selected\n";
}

// The selection in the order it was made: drawing id, type name and name.
void ScenarioRunner::SelectionListing(const Args& a) {
  PlotDoc& doc = KindDoc(Need(a[0]), a[0]);
  std::list<const IPlotDrawing*> selection;
  m_out << "selection " << a[0] << ": " << doc.GetCurrentSelection(selection) << "\n";
  for (const IPlotDrawing* drawing : selection)
    m_out << "  drawing " << drawing->GetDrawingID() << ": " << drawing->GetTypeName().ToUtf8()
          << " " << drawing->GetName().ToUtf8() << "\n";
}

// As the pointer resting on a drawing does: it alone is highlighted.
// Without a drawing: the highlighted drawings by drawing id, each with the marker ids riding
// along with it.
void ScenarioRunner::Highlight(const Args& a) {
  PlotDoc& doc = KindDoc(Need(a[0]), a[0]);
  if (a.size() == 1) {
    std::map<long, std::string> lines;
    for (const auto& [drawing, info] : doc.GetHighlightDrawingContext().GetItems()) {
      if (!drawing) continue;
      std::string line = "  " + std::to_string(drawing->GetDrawingID());
      if (const IMarkerHighlightData* markers = IMarkerHighlightData::Query(info.get())) {
        line += " markers";
        for (long id : markers->GetMarkerIDs()) line.append(" ").append(std::to_string(id));
      }
      lines[drawing->GetDrawingID()] = line;
    }
    m_out << "highlight " << a[0] << ": " << lines.size() << " highlighted\n";
    for (const auto& entry : lines) m_out << entry.second << "\n";
    return;
  }
  const IPlotDrawing& drawing = NeedDrawing(doc, a[0], a[1]);
  doc.HighlightDrawing(&drawing, nullptr);
  const CDrawingHighlightContext& context = doc.GetHighlightDrawingContext();
  m_out << "highlight " << a[0] << ": drawing " << drawing.GetDrawingID() << " ("
        << context.GetItems().size() << " highlighted)\n";
}

// The traces the host has selected, in the host's trace order.
void ScenarioRunner::TracesSelected(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  const FakePlotOwner& owner = plot.report->owner;
  std::vector<long> traceIDs;
  owner.GetTraceIDs(traceIDs);
  m_out << "traces-selected " << a[0] << ": [";
  const char* separator = "";
  for (long id : traceIDs) {
    if (!owner.IsTraceSelected(id)) continue;
    m_out << separator << id;
    separator = " ";
  }
  m_out << "]\n";
}

// As the Delete key does: the plot deletes what is selected and may be deleted. Curves go
// through the host, which deletes their traces and then takes the traces' curves off the
// plot; the other drawings' sources go at once.
void ScenarioRunner::DeleteSelection(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = KindDoc(plot, a[0]);
  FakePlotOwner& owner = plot.report->owner;
  const std::size_t asked = owner.m_deleteCalls.size();
  std::list<const IPlotDataSource*> before;
  // A selected trace characteristic is kept by the data manager, not among the sources.
  PlotDisplayDataManager& data = DataManagerOf(a[0]);
  const std::size_t sourcesBefore =
      doc.GetAllSources(before, false) + CountTraceCharacteristics(data);
  doc.DeleteSelection();
  std::set<long> traceIDs;
  for (std::size_t i = asked; i < owner.m_deleteCalls.size(); ++i)
    traceIDs.insert(owner.m_deleteCalls[i].begin(), owner.m_deleteCalls[i].end());
  std::vector<long> curves;
  doc.GetActiveCurveDataSourceIDs(curves);
  for (long source : curves) {
    long traceID = 0;
    long curveID = 0;
    // The form with the item serves every plot kind, a digital plot's signals too.
    long itemID = -1;
    if (doc.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, itemID, source) &&
        traceIDs.count(traceID) > 0)
      plot.wrapper->DeleteTrace(source, true);
  }
  std::list<const IPlotDataSource*> after;
  const std::size_t sourcesAfter =
      doc.GetAllSources(after, false) + CountTraceCharacteristics(data);
  std::list<const IPlotDrawing*> selection;
  m_out << "delete-selection " << a[0] << ": traces [";
  const char* separator = "";
  for (long id : traceIDs) {
    m_out << separator << id;
    separator = " ";
  }
  m_out << "], " << (sourcesBefore - sourcesAfter) << " sources deleted, "
        << doc.GetCurrentSelection(selection) << " selected\n";
}
