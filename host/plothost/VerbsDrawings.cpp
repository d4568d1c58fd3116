// Verbs of drawings: the drawings of a plot, as its kind has built them from the sources.
#include <list>
#include <string>

#include "ScenarioRunner.h"
#include "kxcore/id/Ids.h"
#include "plot/EyeSubPlotTag.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDrawing.h"
#include "plot/IgnoringPlotDrawingVisitor.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"

namespace {

// A trace characteristic's drawing is listed among the drawings but belongs to no category: it
// is not asked for one.
class TraceCharacteristicFinder : public IgnoringPlotDrawingVisitor {
 public:
  bool found = false;
  void VisitTraceCharacteristicsDrawing(const IPlotDrawing&) override { found = true; }
  void VisitCurveDrawing(const ICurveDrawing&) override {}
  void VisitDrawing(const IPlotDrawing&) override {}
};

std::string CategoryOf(const IPlotDrawing& drawing) {
  TraceCharacteristicFinder finder;
  drawing.Accept(finder);
  return finder.found ? std::string("no category") : drawing.GetCategoryName().ToUtf8();
}

}  // namespace

void ScenarioRunner::AddDrawingVerbs() {
  Add("drawings", 1, 1, "drawings NAME", &ScenarioRunner::Drawings);
}

// One line per drawing, in drawing order (later lines are drawn over earlier ones): the source
// it shows, its id, its type name and its category name.
void ScenarioRunner::Drawings(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  if (!doc->GetDisplayTypeManager()) throw Error("plot '" + a[0] + "' has no plot type");
  ISourceDrawingMapper::DrawingMap bySource;
  doc->GetAllDrawings(bySource);
  std::list<const IPlotDrawing*> drawings;
  for (const auto& [id, list] : bySource) drawings.insert(drawings.end(), list.begin(), list.end());
  doc->SortDrawings(drawings, nullptr);
  m_out << "drawings " << a[0] << ": " << drawings.size() << "\n";
  for (const IPlotDrawing* drawing : drawings) {
    const IPlotDataSource* source = drawing->GetDataSource();
    m_out << "  source " << (source ? source->GetID() : id::invalidID) << " drawing "
          << drawing->GetDrawingID() << ": " << drawing->GetTypeName().ToUtf8() << " ("
          << CategoryOf(*drawing) << ")";
    // The sub-view of an eye plot a drawing belongs to (0 the eye, 1 the full waveform): its
    // own tag, else its source's.
    const PlotAttributeServer& server = doc->GetDocAttribServer();
    int subPlot = GetEyeSubPlot(server, drawing->GetDrawingID());
    if (subPlot != 0 && subPlot != 1 && source) subPlot = GetEyeSubPlot(server, source->GetID());
    if (subPlot == 0 || subPlot == 1) m_out << " eye.subplot " << subPlot;
    m_out << "\n";
  }
}
