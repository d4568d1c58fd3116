// Verbs of the x-markers: the scripted add and edit through the plot's exported x-marker
// manager (each prints the result, the error text and the script arguments of the command that
// ran), the host's own commands that make an x-marker current or the reference or give it a
// reference curve (undoable like every host command), the listing of a plot's x-markers, and a
// drag of an x-marker as the view's drag state runs it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostAttributeEditCommand.h"
#include "ScenarioRunner.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/id/Ids.h"
#include "kxcore/message/MessageManager.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/view/CView3D.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_DrawCall.h"
#include "plot/BaseCurveMediator.h"
#include "plot/BasePlotView.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IDraggable.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/ProbeXMarkerHit.h"
#include "plot/XMarkerMgr.h"

namespace {

using Error = ScenarioRunner::Error;

// Accepts the text only if all of it is one finite number. "1.5" passes; "1.5V" fails because
// parsing stops at the V, "1e999" because it is out of range, and an empty text because there is
// nothing to parse.
double ToXValue(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The finiteness test is needed besides the other two, since from_chars reads "inf" and "nan"
  // without an error.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw Error("X must be a finite number, not '" + text + "'");
  return value;
}

// Reads a decimal whole number, with a minus sign allowed. "12.5" is refused because parsing stops
// at the point, and a number too large for a long because from_chars reports it. The second
// argument only names the value in the error text.
long ToID(const std::string& text, const char* what) {
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    throw Error(std::string(what) + " must be a whole number, not '" + text + "'");
  return value;
}

// Ten significant digits, so that rounding noise stays out of the output: 0.1 + 0.2 prints as 0.3.
// The longest such text, with sign and exponent, is far shorter than the buffer.
std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// A change of the x-marker state made by the host, as its x-marker menus do.
class HostXMarkerCommand : public VelmarCommand {
 public:
  // The change is given as a function so that one class serves the state verbs and the reference
  // curve verb; only the undo text and the function differ.
  HostXMarkerCommand(AString undoText, std::function<void(IVelmarCommand*)> change)
      : VelmarCommand(nullptr, nullptr, L"plothost"),
        m_undoText(std::move(undoText)),
        m_change(std::move(change)) {}
  // Hands itself to the change, which passes it on to the x-marker manager as the command to work
  // under. The change returns nothing, so true means only that it was run, not that it altered
  // anything.
  bool DoIt() override {
    m_change(this);
    return true;
  }
  AString GetUndoString() const override { return m_undoText; }

 private:
  AString m_undoText;
  std::function<void(IVelmarCommand*)> m_change;
};

// Takes the id for the name from the manager, then looks for that id among all x-markers. A name
// that leads to no x-marker in the list ends in the Error, so callers need no null check. The
// result refers to the plot's own object, not to a copy, and so shows later edits.
const CartesianXMarkerDataSource& NeedXMarker(const PlotDisplayDataManager& mgr,
                                              const std::string& plot, const std::string& name) {
  XMarkerMgr::XMarkerList all;
  mgr.GetXMarkerMgr().GetAllXMarkers(all);
  const long id = mgr.GetXMarkerMgr().GetXMarkerIDByName(AString::FromUtf8(name));
  for (const CartesianXMarkerDataSource* xMarker : all)
    if (xMarker->GetID() == id) return *xMarker;
  throw Error("'" + plot + "' has no x-marker named '" + name + "'");
}

// The first Cartesian curve group of the plot; null when it has none.
const ICartesianCurveGroup* CartesianGroupOf(IPlotDoc& doc) {
  // Each step may come up empty: no display type manager, a curve container of another kind, or no
  // Cartesian group in it. All of these give null, which DisplayedX accepts.
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  auto* mediator =
      manager ? dynamic_cast<BaseCurveMediator*>(manager->GetCurveContainerForEdit()) : nullptr;
  if (!mediator) return nullptr;
  std::vector<ICurveGroup*> groups;
  mediator->GetAllCurveGroups(groups);
  for (ICurveGroup* group : groups)
    if (auto* cartesian = dynamic_cast<const ICartesianCurveGroup*>(group)) return cartesian;
  return nullptr;
}

// The x the plot shows for an x-marker: its x kept inside the X axis range.
double DisplayedX(const ICartesianCurveGroup* group, double x) {
  // Positions 0 and 1 are the two ends of the X axis. They may come in falling order, while
  // std::clamp needs its lower bound first, hence the min and max below: with ends 10 and 2, an x
  // of 12 gives 10.
  if (!group) return x;
  const double lo = group->NormalizedToSI(AXIS_X, 0.0);
  const double hi = group->NormalizedToSI(AXIS_X, 1.0);
  // Without two finite ends there is no range to keep to, so x is returned as it is.
  if (!std::isfinite(lo) || !std::isfinite(hi)) return x;
  return std::clamp(x, std::min(lo, hi), std::max(lo, hi));
}

// The texts drawn in exclusive-or mode on the front buffer, in order, of what a draw function
// recorded.
std::vector<std::string> XorTexts(const vgl_DList& list) {
  // Follows the two modes through the recorded calls; each holds until a later call sets it again,
  // and both start off. With exclusive-or on, text "a", front buffer on, text "b", exclusive-or
  // off, text "c", only "b" is returned.
  std::vector<std::string> texts;
  bool xorOn = false;
  bool front = false;
  for (const vgl_DrawCall& call : list.Calls()) {
    // The mode and its new value are the first two integers, so a call with fewer is passed over.
    if (call.op == vgl_Op::SetMode && call.i.size() >= 2) {
      if (call.i[0] == vgl_DrawFun::kModeXOR) xorOn = call.i[1] != 0;
      if (call.i[0] == vgl_DrawFun::kModeFrontBuffer) front = call.i[1] != 0;
    } else if (call.op == vgl_Op::Text && xorOn && front) {
      texts.push_back(call.text);
    }
  }
  return texts;
}

}  // namespace

// The bounds count NAME as an argument. In add-xmarker the optional name stands before X, so its
// handler takes X from the end of the list.
void ScenarioRunner::AddXMarkerVerbs() {
  Add("add-xmarker", 2, 3, "add-xmarker NAME [XMARKER] X", &ScenarioRunner::AddXMarker);
  Add("edit-xmarker", 3, 3, "edit-xmarker NAME XMARKER X", &ScenarioRunner::EditXMarker);
  Add("xmarker-state", 3, 3,
      "xmarker-state NAME XMARKER current|not-current|reference|not-reference",
      &ScenarioRunner::XMarkerState);
  Add("xmarker-curve", 4, 4, "xmarker-curve NAME XMARKER TRACE CURVE",
      &ScenarioRunner::XMarkerCurve);
  Add("xmarkers", 1, 1, "xmarkers NAME", &ScenarioRunner::XMarkers);
  Add("xmarker", 4, 4, "xmarker NAME add|move XMARKER X", &ScenarioRunner::XMarker);
  Add("xmarker-drag", 4, 5, "xmarker-drag NAME XMARKER FROM TO [cancel]",
      &ScenarioRunner::XMarkerDrag);
  Add("xmarker-snap", 2, 2, "xmarker-snap NAME on|off", &ScenarioRunner::XMarkerSnap);
}

void ScenarioRunner::AddXMarker(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  // X is the last argument in both forms: the second of two, or the third of three when a name is
  // given.
  const double x = ToXValue(a.back());
  // Taken before the manager is called and handed to PrintCommandResult, since the earlier count
  // can't be had once a command has run.
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  XMarkerMgr& xMarkers = mgr.GetXMarkerMgrForEdit();
  // Without a name the overload that takes only x is used, so the manager is given no name rather
  // than an empty one.
  const int result = a.size() == 3 ? xMarkers.AddCartesianXMarker(error, AString::FromUtf8(a[1]), x)
                                   : xMarkers.AddCartesianXMarker(error, x);
  PrintCommandResult("add-xmarker", a[0], result, error, before);
}

// The name isn't looked up here as in the state and curve verbs. The manager receives it as typed,
// and its result and error text are printed instead of an Error being thrown.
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
  // The four words are split into which state is meant and whether it is set or cleared:
  // "not-reference" gives reference true and on false.
  const bool reference = state == "reference" || state == "not-reference";
  const bool on = state == "current" || state == "reference";
  // "not-current" and an unknown word look the same in the two flags, so the text itself is
  // tested, before any command is made.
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
  // Both numbers are read before the command is built, so a mistyped one throws without touching
  // the undo stack.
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

// Whether drags of the plot's x-markers snap to curve points ("SnapToV" of the settings all
// x-markers share), set by an undoable host command as the x-marker property tab does.
void ScenarioRunner::XMarkerSnap(const Args& a) {
  // Checked first, so that below anything other than "on" can be taken as "off".
  const std::string& state = a[1];
  if (state != "on" && state != "off") throw Error("snapping is on or off, not '" + state + "'");
  auto* doc = dynamic_cast<IPlotDoc*>(Need(a[0]).wrapper.get());
  if (!doc) throw Error("plot '" + a[0] + "' is no plot document");
  const bool snap = state == "on";
  // The settings all x-markers share are the document attribute of the default id.
  const bool ran = Need(a[0]).report->owner.ExecuteCommand(new HostAttributeEditCommand(
      *doc, Need(a[0]).report->owner, -1,
      std::function<void(CartesianXMarkerGlobalRenderAttribute&)>(
          [snap](CartesianXMarkerGlobalRenderAttribute& shared) { shared.SetSnapToV(snap); }),
      {}, {L"", L"Edit X Marker Snapping"}));
  m_out << "xmarker-snap " << a[0] << " " << state << ": " << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::XMarkers(const Args& a) {
  const PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const XMarkerMgr& xMarkers = mgr.GetXMarkerMgr();
  XMarkerMgr::XMarkerList all;
  xMarkers.GetAllXMarkers(all);
  m_out << "xmarkers " << a[0] << ": " << all.size() << " x-markers, current "
        << xMarkers.GetCurrentXMarkerSrcID() << ", reference "
        << xMarkers.GetReferenceXMarkerSrcID() << "\n";
  // The document is needed for two extras only, the axis range and the lock; without it the
  // listing still prints, with x unclamped and no lock shown.
  auto* doc = dynamic_cast<IPlotDoc*>(Need(a[0]).wrapper.get());
  const ICartesianCurveGroup* group = doc ? CartesianGroupOf(*doc) : nullptr;
  for (const CartesianXMarkerDataSource* xMarker : all) {
    // Starts null and is tested before use, so an x-marker for which no attribute is found is
    // listed without "locked".
    const CartesianXMarkerRenderAttribute* look = nullptr;
    if (doc) doc->GetDocAttribServer().GetAttrib(&look, xMarker->GetID());
    m_out << "  xmarker " << xMarker->GetID() << " \"" << xMarker->GetName().ToUtf8() << "\" x "
          << Number(xMarker->GetXValue()) << (xMarkers.IsXMarkerCurrent(*xMarker) ? " current" : "")
          << (xMarkers.IsXMarkerReference(*xMarker) ? " reference" : "") << " draw mode "
          << xMarkers.GetXMarkerDrawMode(*xMarker);
    // Filled by the manager, and printed only when it answers that a reference curve is set.
    long trace = id::invalidID;
    long curve = id::invalidID;
    if (xMarkers.GetMarkerReferenceCurveIntersection(*xMarker, trace, curve))
      m_out << " reference curve " << trace << " " << curve;
    // The stored x stands earlier on the line. The two differ when the x-marker lies outside the
    // axis range: with an axis from 0 to 5, an x of 8 is displayed as 5.
    m_out << ", displayed x " << Number(DisplayedX(group, xMarker->GetXValue()))
          << (look && look->GetMarkerIsLocked() ? ", locked" : "") << "\n";
  }
}

// One verb over the same two manager calls that add-xmarker and edit-xmarker make, except that
// adding always needs a name here.
void ScenarioRunner::XMarker(const Args& a) {
  const std::string& what = a[1];
  // Must come first, because the choice further down treats everything but "add" as a move.
  if (what != "add" && what != "move")
    throw Error("an x-marker is added or moved, not '" + what + "'");
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const double x = ToXValue(a[3]);
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  XMarkerMgr& xMarkers = mgr.GetXMarkerMgrForEdit();
  const AString name = AString::FromUtf8(a[2]);
  const int result = what == "add" ? xMarkers.AddCartesianXMarker(error, name, x)
                                   : xMarkers.EditCartesianXMarker(error, name, x);
  PrintCommandResult("xmarker " + what, a[0], result, error, before);
}

void ScenarioRunner::XMarkerDrag(const Args& a) {
  // The fifth argument can only be the word "cancel"; its presence decides, and the next line
  // refuses any other word.
  const bool cancel = a.size() == 5;
  if (cancel && a[4] != "cancel") throw Error("a drag ends or is cancelled, not '" + a[4] + "'");
  BasePlotView& view = NeedPlotView(a[0]);
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const CartesianXMarkerDataSource& xMarker = NeedXMarker(mgr, a[0], a[1]);
  CRect client;
  view.GetClientRect(&client);
  // Both may be negative or beyond the view's edge, so a drag can be led out of the window.
  const int from = ToInt(a[2], "FROM", -kMaxWindowSide, kMaxWindowSide);
  const int to = ToInt(a[3], "TO", -kMaxWindowSide, kMaxWindowSide);

  // The picture on the screen first: the x-marker registers where it can be grabbed as it is
  // drawn.
  IDraw3DDevice* screen = static_cast<IPlotRefreshContext&>(view).GetScreenDevice();
  // The draw function is tested as well, because the feedback of the move is recorded through it
  // later on.
  if (!screen || !screen->GetDrawFun()) throw Error("plot '" + a[0] + "' has no screen");
  view.DrawBackground(screen);
  view.RefreshTo(screen);

  // Where the drag state would find it: down the column of the press.
  std::unique_ptr<IPlotProbeHit> hit;
  // Probes from the top row downwards. Hits on anything else, other x-markers included, are
  // dropped, so one that overlaps the wanted x-marker doesn't end the search.
  int y = 0;
  for (; y < client.Height() && !hit; ++y) {
    std::unique_ptr<IPlotProbeHit> probed = view.ProbeHit(from, y);
    auto* xHit = dynamic_cast<ProbeXMarkerHit*>(probed.get());
    const IPlotDataSource* source =
        xHit && xHit->GetXMarkerDrawing() ? xHit->GetXMarkerDrawing()->GetDataSource() : nullptr;
    if (source && source->GetID() == xMarker.GetID()) hit = std::move(probed);
  }
  if (!hit) throw Error("no part of x-marker '" + a[1] + "' lies under x " + a[2]);
  // The cast needs no check: a hit is kept only after the dynamic_cast in the loop has succeeded
  // on it.
  auto& xHit = static_cast<ProbeXMarkerHit&>(*hit);
  // A locked x-marker is reported and left alone; no drag is created for it, so no command can
  // come of one.
  if (xHit.IsNoDrag()) {
    m_out << "xmarker-drag " << a[0] << " " << a[1] << ": locked\n";
    return;
  }
  // Declared after the hit it was made from, so it is destroyed before that hit.
  std::unique_ptr<IDraggable> drag = xHit.CreateDraggable();
  VelmarCommandProcessor& processor = Need(a[0]).report->owner.GetCommandProcessor();
  // This count and the message count are taken before the drag begins, so the differences printed
  // at the end belong to the drag alone: 3 commands before and 4 after print as "1 command(s)".
  const std::size_t undoBefore = processor.GetUndoCount();
  const std::size_t messagesBefore = GetRecordingMessageManager().GetNumMessages();

  drag->BeginDrag(from, y, &view);
  // One move, its feedback recorded as the screen gets it.
  vgl_DList feedback;
  // Only the move is recorded, neither the start nor the end of the drag. Recording has to be
  // switched off again right after it, since the list is a local of this method.
  screen->GetDrawFun()->RecordInto(&feedback);
  drag->Drag(to, y, &view, &view);
  screen->GetDrawFun()->RecordInto(nullptr);
  // Set back after the move, so the refreshes printed are those caused by ending the drag.
  view.ResetInvalidateCount();
  // The flag decides between finishing and cancelling. The x printed below is read from the data
  // source afterwards, so it shows what the x-marker was left with.
  drag->EndDrag(to, y, &view, cancel);

  m_out << "xmarker-drag " << a[0] << " " << a[1] << " " << from << " " << to
        << (cancel ? " cancel" : "") << ": cursor " << drag->GetCursorCode() << ", x "
        << Number(xMarker.GetXValue()) << ", " << processor.GetUndoCount() - undoBefore
        << " command(s), " << view.GetInvalidateCount() << " refresh(es), "
        << GetRecordingMessageManager().GetNumMessages() - messagesBefore << " message(s)\n";
  m_out << "  feedback:";
  for (const std::string& text : XorTexts(feedback)) m_out << " '" << text << "'";
  m_out << "\n";
}
