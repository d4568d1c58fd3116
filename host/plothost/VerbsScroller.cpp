// Verbs of the horizontal scroller under a rectangular plot: showing or hiding it (an undoable
// command that edits its "Visibility" as the property editing does), and paging, panning and
// resizing the X view window through it as the mouse does (pixels of the view).
#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>

#include "HostAttributeEditCommand.h"
#include "ScenarioRunner.h"
#include "mfc/wnd/CWnd.h"
#include "plot/BasePlotView.h"
#include "plot/CartesianHScrollerThumbHit.h"
#include "plot/CartesianHScrollerTroughHit.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICartesianHorizScrollerImpl.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"

namespace {

using Error = ScenarioRunner::Error;

// The owner's change flag (its bit of value 0x200) that has the mediator show or hide the
// scroller.
constexpr std::size_t kScrollerChangedBit = 9;
// Both verbs look the scroller up through this one stock name, so the source whose visibility is
// edited is the same one whose drawing is dragged.
const wchar_t* const kScrollerStockName = L"XYHorizScroller";

// Throws unless the plot is a PlotDoc that also has a display type manager, so callers may
// dereference GetDisplayTypeManager() without testing it again.
PlotDoc& DocOf(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc || !doc->GetDisplayTypeManager()) throw Error("plot '" + name + "' has no plot type");
  return *doc;
}

// Keeps four significant digits: 0.5 prints as "0.5" and 12345.678 as "1.235e+04".
std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

}  // namespace

void ScenarioRunner::AddScrollerVerbs() {
  Add("scroller", 2, 2, "scroller NAME show|hide", &ScenarioRunner::Scroller);
  // The limits count NAME as a word: "NAME trough X" is the shortest form with 3, "NAME edge left
  // FROM TO cancel" the longest with 6. Scroll checks the exact count for each form itself.
  Add("scroll", 3, 6,
      "scroll NAME trough X | thumb FROM TO [cancel] | edge left|right FROM TO [cancel]",
      &ScenarioRunner::Scroll);
}

void ScenarioRunner::Scroller(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = DocOf(plot, a[0]);
  if (a[1] != "show" && a[1] != "hide") throw Error("usage: " + m_verbs.at("scroller").usage);
  const bool visible = a[1] == "show";
  // The kinds that pan an X view window draw a scroller under it: a polar chart, a contour
  // plot, a statistical eye and a data table draw none, and take no setting for one.
  const long type = doc.GetDisplayTypeManager()->GetPlotType();
  const std::set<long> drawScroller = {kPTCartesianPlot, kEyeDiagramPlot, kPTConstellationPlot,
                                       kPTBodePlot,      kPTStackedPlot,  kPTNyquistPlot,
                                       kPTDigitalPlot};
  // The refusal is printed as a result rather than thrown, and it returns before any command is
  // made, so nothing is edited.
  if (drawScroller.count(type) == 0) {
    m_out << "scroller " << a[0] << " " << a[1] << ": refused (plot type " << type
          << " draws no scroller)\n";
    return;
  }
  // The edit goes through the owner's ExecuteCommand instead of straight to the attribute, which
  // makes it a host command. The lambda holds its own copy of visible and so needs nothing from
  // this call's stack frame.
  const bool ran = plot.report->owner.ExecuteCommand(new HostAttributeEditCommand(
      doc, plot.report->owner, doc.GetIDForStockSource(kScrollerStockName),
      std::function<void(CartesianHorizScrollerRenderAttribute&)>(
          [visible](CartesianHorizScrollerRenderAttribute& attribute) {
            attribute.SetVisibility(visible);
          }),
      {kScrollerChangedBit, id::invalidID, std::nullopt},
      {L"EditHorizScroller", L"Edit Scroller"}));
  m_out << "scroller " << a[0] << " " << a[1] << ": " << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::Scroll(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  PlotDoc& doc = DocOf(plot, a[0]);
  const std::string& op = a[1];
  // Words each form needs, counting NAME but not "cancel"; 0 marks an unknown operation.
  const std::size_t words = op == "trough" ? 3 : op == "thumb" ? 4 : op == "edge" ? 5 : 0;
  // Only the drags can be cancelled. "NAME thumb 10 40 cancel" has 5 words, which is 4 + 1, and
  // passes; "NAME trough 10 cancel" fails because trough needs only 3 words, and ends in the usage
  // error.
  const bool cancel = words > 3 && a.size() == words + 1 && a.back() == "cancel";
  if (words == 0 || (a.size() != words && !cancel))
    throw Error("usage: " + m_verbs.at("scroll").usage);
  int edge = ICartesianHorizScrollerImpl::kLeftEdge;
  if (op == "edge") {
    if (a[2] != "left" && a[2] != "right")
      throw Error("an edge is left or right, not '" + a[2] + "'");
    edge = a[2] == "left" ? ICartesianHorizScrollerImpl::kLeftEdge
                          : ICartesianHorizScrollerImpl::kRightEdge;
  }
  // An edge drag has its side in a[2], which moves its pixel positions one word further along.
  const std::size_t first = op == "edge" ? 3 : 2;
  const int from = ToInt(a[first], op == "trough" ? "X" : "FROM", 0, kMaxWindowSide);
  // A drag may end left of the view, so TO may be negative while FROM may not. A trough press has
  // no second position and just repeats the first.
  const int to = op == "trough" ? from : ToInt(a[first + 1], "TO", -kMaxWindowSide, kMaxWindowSide);

  std::list<IPlotDrawing*> drawings;
  doc.GetDisplayTypeManager()->GetDrawingsForEdit(doc.GetIDForStockSource(kScrollerStockName),
                                                  drawings);
  // The list is tested before front() is called, since front() on an empty list is undefined. An
  // empty list and a drawing of another kind both end in the error below.
  auto* scroller =
      drawings.empty() ? nullptr : dynamic_cast<ICartesianHorizScrollerImpl*>(drawings.front());
  if (!scroller) throw Error("plot '" + a[0] + "' shows no scroller");
  BasePlotView& view = NeedPlotView(a[0]);

  if (op == "trough") {
    CartesianHScrollerTroughHit(scroller).OnButtonDown(from, 0, 0, view);
  } else {
    CartesianHScrollerThumbHit hit = op == "thumb" ? CartesianHScrollerThumbHit(scroller)
                                                   : CartesianHScrollerThumbHit(scroller, edge);
    // The calls follow a mouse drag and must keep this order. The pointer is moved to TO before
    // EndDrag is told whether to cancel, so a cancelled drag has already been under way. The hit
    // is declared before the drag and therefore outlives it.
    std::unique_ptr<IDraggable> drag = hit.CreateDraggable();
    drag->BeginDrag(from, 0, &view);
    drag->Drag(to, 0, &view, nullptr);
    drag->EndDrag(to, 0, &view, cancel);
  }

  // static_cast checks nothing at run time, so the type it names must stay the same as the one in
  // the typeid.
  auto* controller = static_cast<ICartesianAxisGridController*>(
      doc.GetDisplayTypeManager()->GetInterface(typeid(ICartesianAxisGridController*)));
  auto* group = dynamic_cast<ICartesianCurveGroup*>(controller);
  IPlotSubViewRenderController* camera =
      group != nullptr ? group->GetSubViewRenderController(view) : nullptr;
  m_out << "scroll " << a[0];
  for (std::size_t i = 1; i < a.size(); ++i) m_out << " " << a[i];
  // The press or drag has already been carried out here; only the resulting window cannot be read
  // back.
  if (camera == nullptr) {
    m_out << ": no window\n";
    return;
  }
  // The call fills in all six limits, though only the X pair is printed. It is read after the
  // gesture, so it shows the window the gesture left.
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  camera->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  m_out << ": window " << Number(x0) << " " << Number(x1) << "\n";
}
