// Verbs of sub-view cameras: every view's cameras of a plot, and setting one through its view
// as zoom does.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <list>
#include <vector>

#include "ScenarioRunner.h"
#include "kxscene/view/IViewRenderController.h"
#include "mfc/wnd/CWnd.h"
#include "plot/BaseCurveMediator.h"
#include "plot/ICurveGroup.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/PlotDoc.h"
#include "plot/PlotSubViewController.h"

namespace {

using Error = ScenarioRunner::Error;

// Bounds only the parsing of SUBVIEW; whether the plot has that sub-view is checked in Camera
// against its curve groups.
constexpr long kMaxSubViewID = 1000000;

// The whole text must be one finite number: "1.5x" parses as 1.5 but leaves end short of the
// text's end, so it is refused, as is an empty text.
float ToLimit(const std::string& text, const char* what) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The bound of 1e30 lies well inside the float range (about 3.4e38), so the narrowing below
  // cannot overflow.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
      std::fabs(value) > 1e30)
    throw Error(std::string(what) + " must be a number, not '" + text + "'");
  return static_cast<float>(value);
}

// Six significant digits a number, so limits that differ only beyond that print alike.
std::string Limits(float x0, float x1, float y0, float y1) {
  char text[128];
  std::snprintf(text, sizeof text, "%g %g %g %g", x0, x1, y0, y1);
  return text;
}

IDisplayTypeManager& ManagerOf(PlotHost::Plot& plot, const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(plot.wrapper.get());
  if (!doc || !doc->GetDisplayTypeManager()) throw Error("plot '" + name + "' has no plot type");
  return *doc->GetDisplayTypeManager();
}

}  // namespace

void ScenarioRunner::AddCameraVerbs() {
  Add("cameras", 1, 1, "cameras NAME", &ScenarioRunner::Cameras);
  // Equal minimum and maximum fix the argument count, on which Camera relies when it indexes a[0]
  // to a[5].
  Add("camera", 6, 6, "camera NAME SUBVIEW X0 X1 Y0 Y1", &ScenarioRunner::Camera);
}

// Per sub-view of the plot kind and per view: the current and fit-all cameras and the zoom
// flags. The plot's own view takes its sub-views' controllers (and any saved camera) first.
void ScenarioRunner::Cameras(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  IDisplayTypeManager& manager = ManagerOf(plot, a[0]);
  auto* mediator = dynamic_cast<BaseCurveMediator*>(manager.GetCurveContainerForEdit());
  if (!mediator) throw Error("plot '" + a[0] + "' keeps no sub-view cameras");
  std::vector<ICurveGroup*> groups;
  mediator->GetAllCurveGroups(groups);
  // Null when the window is no IPlotView; the listing then shows just the controllers that already
  // exist.
  auto* view = dynamic_cast<IPlotView*>(&NeedView(a[0]));
  m_out << "cameras " << a[0] << ":\n";
  for (const ICurveGroup* group : groups) {
    const long subView = group->GetSubViewID();
    // Called for its effect, so the result is dropped: it must come before the list is fetched, or
    // this view's new controller would be absent from it.
    if (view) manager.GetOrCreateSubViewController(*view, subView);
    std::list<IPlotSubViewRenderController*> controllers;
    manager.GetSubViewControllerList(controllers, subView);
    for (const IPlotSubViewRenderController* c : controllers) {
      float x0, x1, y0, y1, z0, z1 = 1;
      c->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
      m_out << "  view " << c->GetControllerViewID() << " subview " << subView << ": current "
            << Limits(x0, x1, y0, y1);
      // Reuses the variables of the current camera, which therefore has to be printed before this
      // call.
      c->GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
      m_out << ", fit-all " << Limits(x0, x1, y0, y1);
      // The zoom flags are read through the concrete class; a controller of another class gets a
      // line without them.
      if (const auto* p = dynamic_cast<const PlotSubViewController*>(c)) {
        m_out << ", zoom x " << (p->IsXZoomEnabled() ? "on" : "off") << " y "
              << (p->IsYZoomEnabled() ? "on" : "off");
      }
      m_out << "\n";
    }
  }
}

// Through the view, as a zoom in both directions does.
void ScenarioRunner::Camera(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  IDisplayTypeManager& manager = ManagerOf(plot, a[0]);
  const long subView = ToInt(a[1], "SUBVIEW", 0, kMaxSubViewID);
  const float x0 = ToLimit(a[2], "X0"), x1 = ToLimit(a[3], "X1");
  const float y0 = ToLimit(a[4], "Y0"), y1 = ToLimit(a[5], "Y1");
  // Compared after narrowing to float: 1 and 1.00000001 both become 1 and are refused as an empty
  // range.
  if (!(x0 < x1) || !(y0 < y1)) throw Error("camera limits must be X0 < X1 and Y0 < Y1");
  CWnd& window = NeedView(a[0]);
  auto* view = dynamic_cast<IPlotView*>(&window);
  auto* cameras = dynamic_cast<IViewRenderController*>(&window);
  if (!view || !cameras) throw Error("the view of plot '" + a[0] + "' takes no camera");
  // The kind makes controllers for its own sub-views only: another id is refused here.
  auto* mediator = dynamic_cast<BaseCurveMediator*>(manager.GetCurveContainerForEdit());
  std::vector<ICurveGroup*> groups;
  // Without a mediator the list stays empty, none_of is then true, and the command ends in the "no
  // sub-view" error.
  if (mediator) mediator->GetAllCurveGroups(groups);
  if (std::none_of(groups.begin(), groups.end(),
                   [subView](const ICurveGroup* g) { return g->GetSubViewID() == subView; }))
    throw Error("plot '" + a[0] + "' has no sub-view " + a[1]);
  IPlotSubViewRenderController* c = manager.GetOrCreateSubViewController(*view, subView);
  if (!c) throw Error("plot '" + a[0] + "' has no sub-view " + a[1]);
  // The X and Y limits come from the arguments, while the depth range is fixed at 0 to 1.
  cameras->SetSubViewCamera(x0, x1, y0, y1, 0, 1, c, true, true, false);
  float cx0, cx1, cy0, cy1, cz0, cz1;
  // Read back from the controller, so the printed line shows the camera it now holds and not
  // merely the numbers asked for.
  c->GetCurrentCameraSettings(cx0, cx1, cy0, cy1, cz0, cz1);
  m_out << "camera " << a[0] << " " << subView << ": " << Limits(cx0, cx1, cy0, cy1) << "\n";
}
