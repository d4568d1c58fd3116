// Verbs of the x-markers: the scripted add and edit through the plot's exported x-marker
// manager (each prints the result, the error text and the script arguments of the command that
// ran), the host's own commands that make an x-marker current or the reference or give it a
// reference curve (undoable like every host command), and the listing of a plot's x-markers.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "ScenarioRunner.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/id/Ids.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/XMarkerMgr.h"

namespace {

using Error = ScenarioRunner::Error;

double ToXValue(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error("X must be a finite number, not '" + text + "'");
  return value;
}

long ToID(const std::string& text, const char* what) {
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    throw Error(std::string(what) + " must be a whole number, not '" + text + "'");
  return value;
}

std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// A change of the x-marker state made by the host, as its x-marker menus do.
class HostXMarkerCommand : public VelmarCommand {
 public:
  HostXMarkerCommand(AString undoText, std::function<void(IVelmarCommand*)> change)
      : VelmarCommand(nullptr, nullptr, L"plothost"),
        m_undoText(std::move(undoText)),
        m_change(std::move(change)) {}
  bool DoIt() override {
    m_change(this);
    return true;
  }
  AString GetUndoString() const override { return m_undoText; }

 private:
  AString m_undoText;
  std::function<void(IVelmarCommand*)> m_change;
};

const CartesianXMarkerDataSource& NeedXMarker(const PlotDisplayDataManager& mgr,
                                              const std::string& plot, const std::string& name) {
  XMarkerMgr::XMarkerList all;
  mgr.GetXMarkerMgr().GetAllXMarkers(all);
  const long id = mgr.GetXMarkerMgr().GetXMarkerIDByName(AString::FromUtf8(name));
  for (const CartesianXMarkerDataSource* xMarker : all)
    if (xMarker->GetID() == id) return *xMarker;
  throw Error("'" + plot + "' has no x-marker named '" + name + "'");
}

}  // namespace

void ScenarioRunner::AddXMarkerVerbs() {
  Add("add-xmarker", 2, 3, "add-xmarker NAME [XMARKER] X", &ScenarioRunner::AddXMarker);
  Add("edit-xmarker", 3, 3, "edit-xmarker NAME XMARKER X", &ScenarioRunner::EditXMarker);
  Add("xmarker-state", 3, 3,
      "xmarker-state NAME XMARKER current|not-current|reference|not-reference",
      &ScenarioRunner::XMarkerState);
  Add("xmarker-curve", 4, 4, "xmarker-curve NAME XMARKER TRACE CURVE",
      &ScenarioRunner::XMarkerCurve);
  Add("xmarkers", 1, 1, "xmarkers NAME", &ScenarioRunner::XMarkers);
}

void ScenarioRunner::AddXMarker(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const double x = ToXValue(a.back());
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  XMarkerMgr& xMarkers = mgr.GetXMarkerMgrForEdit();
  const int result = a.size() == 3 ? xMarkers.AddCartesianXMarker(error, AString::FromUtf8(a[1]), x)
                                   : xMarkers.AddCartesianXMarker(error, x);
  PrintCommandResult("add-xmarker", a[0], result, error, before);
}

void ScenarioRunner::EditXMarker(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const double x = ToXValue(a[2]);
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  const int result =
      mgr.GetXMarkerMgrForEdit().EditCartesianXMarker(error, AString::FromUtf8(a[1]), x);
  PrintCommandResult("edit-xmarker", a[0], result, error, before);
}

void ScenarioRunner::XMarkerState(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const CartesianXMarkerDataSource& xMarker = NeedXMarker(mgr, a[0], a[1]);
  const std::string& state = a[2];
  const bool reference = state == "reference" || state == "not-reference";
  const bool on = state == "current" || state == "reference";
  if (!reference && state != "current" && state != "not-current")
    throw Error("unknown x-marker state '" + state + "'");
  XMarkerMgr& xMarkers = mgr.GetXMarkerMgrForEdit();
  auto change = [&xMarkers, &xMarker, reference, on](IVelmarCommand* command) {
    if (reference)
      xMarkers.SetXMarkerReference(command, xMarker, on);
    else
      xMarkers.SetXMarkerCurrent(command, xMarker, on);
  };
  const bool ran = Need(a[0]).report->owner.ExecuteCommand(new HostXMarkerCommand(
      reference ? L"Set Reference X Marker" : L"Set Current X Marker", change));
  m_out << "xmarker-state " << a[0] << " " << a[1] << " " << state << ": "
        << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::XMarkerCurve(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const CartesianXMarkerDataSource& xMarker = NeedXMarker(mgr, a[0], a[1]);
  const long trace = ToID(a[2], "TRACE");
  const long curve = ToID(a[3], "CURVE");
  XMarkerMgr& xMarkers = mgr.GetXMarkerMgrForEdit();
  auto change = [&xMarkers, &xMarker, trace, curve](IVelmarCommand* command) {
    xMarkers.SetCurveDataSourceIDAsReferenceIntersection(command, xMarker, trace, curve);
  };
  const bool ran = Need(a[0]).report->owner.ExecuteCommand(
      new HostXMarkerCommand(L"Set X Marker Reference Curve", change));
  m_out << "xmarker-curve " << a[0] << " " << a[1] << ": " << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::XMarkers(const Args& a) {
  const PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const XMarkerMgr& xMarkers = mgr.GetXMarkerMgr();
  XMarkerMgr::XMarkerList all;
  xMarkers.GetAllXMarkers(all);
  m_out << "xmarkers " << a[0] << ": " << all.size() << " x-markers, current "
        << xMarkers.GetCurrentXMarkerSrcID() << ", reference "
        << xMarkers.GetReferenceXMarkerSrcID() << "\n";
  for (const CartesianXMarkerDataSource* xMarker : all) {
    m_out << "  xmarker " << xMarker->GetID() << " \"" << xMarker->GetName().ToUtf8() << "\" x "
          << Number(xMarker->GetXValue()) << (xMarkers.IsXMarkerCurrent(*xMarker) ? " current" : "")
          << (xMarkers.IsXMarkerReference(*xMarker) ? " reference" : "") << " draw mode "
          << xMarkers.GetXMarkerDrawMode(*xMarker);
    long trace = id::invalidID;
    long curve = id::invalidID;
    if (xMarkers.GetMarkerReferenceCurveIntersection(*xMarker, trace, curve))
      m_out << " reference curve " << trace << " " << curve;
    m_out << "\n";
  }
}
