// Verbs of input to a plot's view: window commands (routed as the host routes the commands of
// the plot's menus), the mouse's left button, its wheel and keys, at the view's client pixels,
// as the desktop delivers them; the view routes them.
#include "ScenarioRunner.h"
#include "mfc/cmd/CCmdTarget.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CPoint.h"
#include "mfc/menu/CMenu.h"
#include "mfc/wnd/CView.h"
#include "mfc/wnd/CWnd.h"
#include "plot/IPlotWrapperV2.h"
#include "win32/WinMessages.h"

namespace {

// The plot's view: the view window among the children of the plot's host window.
CWnd* ViewOf(PlotHost::Plot& plot) {
  if (!plot.window) return nullptr;
  for (CWnd* child : plot.window->GetChildren())
    if (dynamic_cast<CView*>(child)) return child;
  return nullptr;
}

}  // namespace

void ScenarioRunner::AddInputVerbs() {
  Add("command", 2, 2, "command NAME ID", &ScenarioRunner::Command);
  Add("mouse", 4, 5, "mouse NAME down|move|up|dblclick X Y | mouse NAME wheel X Y DELTA",
      &ScenarioRunner::Mouse);
  Add("key", 2, 2, "key NAME CODE", &ScenarioRunner::Key);
}

CWnd* ScenarioRunner::FindView(const std::string& name) { return ViewOf(Need(name)); }

CWnd& ScenarioRunner::NeedView(const std::string& name) {
  CWnd* view = FindView(name);
  if (!view) throw Error("plot '" + name + "' has no view");
  return *view;
}

std::vector<CCmdTarget*> ScenarioRunner::MenuTargetsOf(const std::string& name) {
  std::vector<CCmdTarget*> targets;
  PlotHost::Plot& plot = Need(name);
  CMenu menu;
  if (plot.wrapper) plot.wrapper->GetMenu(menu, targets, static_cast<MenuType>(1));
  return targets;
}

void ScenarioRunner::Command(const Args& a) {
  const int id = ToInt(a[1], "ID", 1, 0xFFFF);
  CWnd& view = NeedView(a[0]);
  const std::vector<CCmdTarget*> targets = MenuTargetsOf(a[0]);
  // The command goes where the host sends a command of the plot's menus: to the targets the
  // plot handed over, in order, then to the view. What the first update handler on that way
  // makes of it is shown.
  CCmdUI update;
  update.m_nID = static_cast<UINT>(id);
  bool updated = false;
  for (CCmdTarget* target : targets)
    if (!updated && target) updated = update.DoUpdate(target, FALSE) != 0;
  if (!updated) updated = update.DoUpdate(&view, FALSE) != 0;
  bool handled = false;
  for (CCmdTarget* target : targets)
    if (!handled && target)
      handled = target->OnCmdMsg(static_cast<UINT>(id), CN_COMMAND, nullptr, nullptr) != 0;
  if (!handled) handled = view.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0) != 0;
  m_out << "command " << a[0] << " " << id << ": " << (handled ? "handled" : "not handled");
  if (updated) m_out << (update.m_bEnabled ? " (enabled)" : " (disabled)");
  m_out << "\n";
}

void ScenarioRunner::Mouse(const Args& a) {
  const std::string& what = a[1];
  if (what != "down" && what != "move" && what != "up" && what != "dblclick" && what != "wheel")
    throw Error("mouse input must be down, move, up, dblclick or wheel, not '" + what + "'");
  if ((what == "wheel") != (a.size() == 5))
    throw Error(what == "wheel" ? "a wheel turn needs its DELTA" : "only a wheel turn has a DELTA");
  const int x = ToInt(a[2], "X", -kMaxWindowSide, kMaxWindowSide);
  const int y = ToInt(a[3], "Y", -kMaxWindowSide, kMaxWindowSide);
  CWnd& view = NeedView(a[0]);
  const LPARAM at = MAKELPARAM(x, y);
  // Moves carry the button while the host holds it down on that plot.
  if (what == "down") {
    m_buttonsDown.insert(a[0]);
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  } else if (what == "move") {
    view.SendMessage(WM_MOUSEMOVE, m_buttonsDown.count(a[0]) ? MK_LBUTTON : 0, at);
  } else if (what == "wheel") {
    // The wheel message carries the delta in the high word and the point in screen pixels.
    const int delta = ToInt(a[4], "DELTA", -32768, 32767);
    CPoint screen(x, y);
    view.ClientToScreen(&screen);
    view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                     MAKELPARAM(screen.x, screen.y));
  } else if (what == "up") {
    m_buttonsDown.erase(a[0]);
    view.SendMessage(WM_LBUTTONUP, 0, at);
  } else {
    view.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  }
  m_out << "mouse " << a[0] << " " << what << " " << x << " " << y;
  if (what == "wheel") m_out << " " << a[4];
  m_out << ": sent\n";
}

void ScenarioRunner::Key(const Args& a) {
  const int code = ToInt(a[1], "CODE", 1, 254);
  CWnd& view = NeedView(a[0]);
  // One press: down with a repeat count of 1, then up.
  view.SendMessage(WM_KEYDOWN, static_cast<WPARAM>(code), 1);
  view.SendMessage(WM_KEYUP, static_cast<WPARAM>(code), 1);
  m_out << "key " << a[0] << " " << code << ": sent\n";
}
