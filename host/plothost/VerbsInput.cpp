// Verbs of input to a plot's view: window commands (routed as the host routes the commands of
// the plot's menus), the mouse's left button, its wheel and keys, at the view's client pixels,
// as the desktop delivers them; the view routes them.
#include <cstdio>
#include <string>

#include "ScenarioRunner.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "mfc/cmd/CCmdTarget.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CPoint.h"
#include "mfc/menu/CMenu.h"
#include "mfc/wnd/CView.h"
#include "mfc/wnd/CWnd.h"
#include "plot/BasePlotView.h"
#include "plot/BasicUIFSM.h"
#include "plot/CursorManager.h"
#include "plot/EyePlotAccess.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotDoc.h"
#include "win32/WinInput.h"
#include "win32/WinMessages.h"
#include "win32/WinSystem.h"
#include "win32/WinWindow.h"

namespace {

// The plot's view: the view window among the children of the plot's host window.
CWnd* ViewOf(PlotHost::Plot& plot) {
  if (!plot.window) return nullptr;
  for (CWnd* child : plot.window->GetChildren())
    if (dynamic_cast<CView*>(child)) return child;
  return nullptr;
}

// The system cursors by id, as the verb names them.
const char* SystemCursorName(int id) {
  switch (id) {
    case 32512:
      return "arrow";
    case 32515:
      return "cross";
    case 32642:
      return "size-nwse";
    case 32643:
      return "size-nesw";
    case 32644:
      return "size-we";
    case 32645:
      return "size-ns";
    case 32646:
      return "size-all";
    default:
      return nullptr;
  }
}

// A cursor as the verb names it: a system name, "module ID" or "curve 0x00BBGGRR".
std::string DescribeCursor(HCURSOR cursor) {
  COLORREF color = 0;
  if (CursorManager::FindColorOfCursor(cursor, color)) {
    char text[32];
    std::snprintf(text, sizeof text, "curve 0x%08X", static_cast<unsigned>(color));
    return text;
  }
  const CursorInfo* info = GetCursorInfoOf(cursor);
  if (!info) return "none";
  if (info->module) return "module " + std::to_string(info->id);
  const char* name = SystemCursorName(info->id);
  return name ? name : "system " + std::to_string(info->id);
}

float Channel(COLORREF color, int shift) {
  return static_cast<float>((color >> shift) & 0xFF) / 255.0f;
}

// The tooltip window's face as a picture: the info colours, a black frame and its lines.
void DrawTooltipPicture(const BasicUIFSM::TooltipWindow& tip, vgl_CairoDrawFun& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  const COLORREF back = GetSysColor(COLOR_INFOBK);
  const float fill[3] = {Channel(back, 0), Channel(back, 8), Channel(back, 16)};
  picture.Clear(fill);
  const float black[3] = {0, 0, 0};
  picture.Color(black);
  const float w = static_cast<float>(width) - 0.5f;
  const float h = static_cast<float>(height) - 0.5f;
  const float frame[4][3] = {{0.5f, 0.5f, 0}, {w, 0.5f, 0}, {w, h, 0}, {0.5f, h, 0}};
  picture.PolyLine(vgl_DrawFun::kLineLoop, 4, frame);
  const COLORREF ink = GetSysColor(COLOR_INFOTEXT);
  const float text[3] = {Channel(ink, 0), Channel(ink, 8), Channel(ink, 16)};
  picture.Color(text);
  vgl_TextStyle style;
  std::snprintf(style.face, sizeof style.face, "%s", "Arial");
  style.size = static_cast<float>(tip.fontHeight);
  const float margin = static_cast<float>(width - 1) > 0 ? 3.0f : 0.0f;
  float top = 1.0f;
  for (const AString& line : tip.lines) {
    top += static_cast<float>(tip.fontHeight);
    const float at[3] = {margin, static_cast<float>(height) - top + 2.0f, 0};
    picture.Text(at, line.ToUtf8().c_str(), style);
  }
}

}  // namespace

BasicUIFSM& ScenarioRunner::NeedStateMachine(const std::string& name) {
  auto* view = dynamic_cast<BasePlotView*>(&NeedView(name));
  auto* fsm = view ? dynamic_cast<BasicUIFSM*>(&view->GetUIFSM()) : nullptr;
  if (!fsm) throw Error("plot '" + name + "' has no pointing state machine");
  return *fsm;
}

void ScenarioRunner::AddInputVerbs() {
  Add("cursor", 1, 1, "cursor NAME", &ScenarioRunner::CursorShown);
  Add("tooltip-window", 1, 2, "tooltip-window NAME [FILE]", &ScenarioRunner::TooltipWindow);
  Add("caret", 1, 1, "caret NAME", &ScenarioRunner::CaretShown);
  Add("activate", 1, 1, "activate NAME", &ScenarioRunner::Activate);
  Add("ui", 1, 1, "ui NAME", &ScenarioRunner::UIState);
  Add("key-state", 3, 3, "key-state NAME ctrl|shift|space down|up", &ScenarioRunner::KeyState);
  Add("command", 2, 2, "command NAME ID", &ScenarioRunner::Command);
  Add("mouse", 4, 5, "mouse NAME down|move|up|dblclick X Y | mouse NAME wheel X Y DELTA",
      &ScenarioRunner::Mouse);
  Add("key", 2, 2, "key NAME CODE", &ScenarioRunner::Key);
  Add("drag", 5, 8, "drag NAME X0 Y0 X1 Y1 [STEPS] [esc|right|key CODE]", &ScenarioRunner::Drag);
}

CWnd* ScenarioRunner::FindView(const std::string& name) { return ViewOf(Need(name)); }

CWnd& ScenarioRunner::NeedView(const std::string& name) {
  CWnd* view = FindView(name);
  if (!view) throw Error("plot '" + name + "' has no view");
  return *view;
}

CWnd& ScenarioRunner::NeedPointableView(const std::string& name) {
  CWnd& window = NeedView(name);
  // A window is on the screen, painted once, before it is pointed at.
  PrepareSubViews(Need(name), window);
  auto* view = dynamic_cast<BasePlotView*>(&window);
  auto* doc = view ? dynamic_cast<PlotDoc*>(Need(name).wrapper.get()) : nullptr;
  int width = 0, height = 0;
  if (!doc || !EyePlotAccess::GetEyeGridPixels(*doc, *view, width, height)) return window;
  // The grid as the next paint lays it out: a message loop paints before it takes input.
  view->UpdateWindow();
  EyePlotAccess::GetEyeGridPixels(*doc, *view, width, height);
  if (width < 2 || height < 2)
    throw Error("the eye's grid is " + std::to_string(width) + "x" + std::to_string(height) +
                " pixel(s) in this window: too small to point at (it needs 2x2)");
  return window;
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
  CWnd& view = NeedPointableView(a[0]);
  // A message loop paints what is invalid before it takes the next input.
  view.UpdateWindow();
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
  view.UpdateWindow();
  // One press: down with a repeat count of 1, then up.
  view.SendMessage(WM_KEYDOWN, static_cast<WPARAM>(code), 1);
  view.SendMessage(WM_KEYUP, static_cast<WPARAM>(code), 1);
  m_out << "key " << a[0] << " " << code << ": sent\n";
}

// A press at (X0, Y0), STEPS moves to (X1, Y1) and the release, through the view's routing. The
// moves, an ending (Escape, the right button or a key) and the release are queued before the
// press, as a user's input waits while the press is handled: a tracker pulls them from the queue
// inside the press, and what it leaves is dispatched after it, as a message loop would.
void ScenarioRunner::Drag(const Args& a) {
  const int x0 = ToInt(a[1], "X0", -kMaxWindowSide, kMaxWindowSide);
  const int y0 = ToInt(a[2], "Y0", -kMaxWindowSide, kMaxWindowSide);
  const int x1 = ToInt(a[3], "X1", -kMaxWindowSide, kMaxWindowSide);
  const int y1 = ToInt(a[4], "Y1", -kMaxWindowSide, kMaxWindowSide);
  std::size_t next = 5;
  int steps = 1;
  if (a.size() > next && a[next] != "esc" && a[next] != "right" && a[next] != "key")
    steps = ToInt(a[next++], "STEPS", 1, 1000);
  UINT ending = 0;
  WPARAM endingKey = 0;
  if (a.size() > next) {
    const std::string& how = a[next++];
    if (how == "esc") {
      ending = WM_KEYDOWN;
      endingKey = VK_ESCAPE;
    } else if (how == "right") {
      ending = WM_RBUTTONDOWN;
    } else if (how == "key") {
      if (a.size() != next + 1) throw Error("a drag ended by a key needs its CODE");
      ending = WM_KEYDOWN;
      endingKey = static_cast<WPARAM>(ToInt(a[next++], "CODE", 1, 254));
    } else {
      throw Error("a drag ends with esc, right or key CODE, not '" + how + "'");
    }
  }
  if (a.size() != next) throw Error("drag takes nothing after its ending");
  BasicUIFSM& fsm = NeedStateMachine(a[0]);
  CWnd& view = NeedPointableView(a[0]);
  view.UpdateWindow();
  if (GetQueuedMessageCount() != 0) throw Error("input is still queued before the drag");
  for (int i = 1; i <= steps; ++i) {
    const int x = x0 + (x1 - x0) * i / steps;
    const int y = y0 + (y1 - y0) * i / steps;
    view.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
  }
  if (ending == WM_KEYDOWN) {
    view.PostMessage(WM_KEYDOWN, endingKey, 1);
    view.PostMessage(WM_KEYUP, endingKey, 1);
  } else if (ending == WM_RBUTTONDOWN) {
    view.PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x1, y1));
    view.PostMessage(WM_RBUTTONUP, 0, MAKELPARAM(x1, y1));
  }
  view.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(x1, y1));
  // The mouse ends where the moves take it.
  CPoint cursor(x1, y1);
  view.ClientToScreen(&cursor);
  SetCursorPos(cursor.x, cursor.y);
  view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
  const BasicUIFSM::DragReport report = fsm.GetDragReport();
  MSG msg;
  // A message loop paints what is invalid before it takes the next input.
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    view.UpdateWindow();
    DispatchMessage(&msg);
  }
  m_out << "drag " << a[0] << " " << x0 << " " << y0 << " " << x1 << " " << y1 << ": state "
        << report.state;
  if (report.tracked) {
    m_out << ", tracker " << report.rect.left << " " << report.rect.top << " " << report.rect.right
          << " " << report.rect.bottom;
    if (report.hasCancelFlag) m_out << ", cancelled " << (report.cancelled ? "yes" : "no");
  }
  m_out << ", then " << fsm.GetSelectionStateName() << "\n";
}

// The kind the view's state machine asks for and the cursor the view shows for it.
void ScenarioRunner::CursorShown(const Args& a) {
  CWnd& view = NeedView(a[0]);
  const int kind = NeedStateMachine(a[0]).GetCursorCode();
  view.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(view.GetSafeHwnd()), 0);
  m_out << "cursor " << a[0] << ": kind " << kind << ", " << DescribeCursor(GetCursor()) << "\n";
}

void ScenarioRunner::CaretShown(const Args& a) {
  CWnd& view = NeedView(a[0]);
  const CaretState& caret = GetCaretState();
  m_out << "caret " << a[0] << ": ";
  if (caret.owner == view.GetSafeHwnd() && caret.showCount > 0)
    m_out << "shown at " << caret.x << " " << caret.y;
  else
    m_out << "hidden";
  // The cursor as the last input left it: no set-cursor message is sent first.
  m_out << ", cursor " << DescribeCursor(GetCursor()) << "\n";
}

void ScenarioRunner::TooltipWindow(const Args& a) {
  const BasicUIFSM::TooltipWindow tip = NeedStateMachine(a[0]).GetTooltipWindow();
  m_out << "tooltip-window " << a[0] << ": ";
  if (!tip.shown) {
    m_out << "hidden\n";
    if (a.size() == 2) throw Error("a hidden tooltip window has no picture");
    return;
  }
  m_out << "shown at " << tip.rect.left << " " << tip.rect.top << " " << tip.rect.right << " "
        << tip.rect.bottom << ", " << tip.lines.size() << " lines\n";
  for (const AString& line : tip.lines) m_out << "  " << line.ToUtf8() << "\n";
  if (a.size() == 2) {
    vgl_CairoDrawFun picture(static_cast<int>(tip.rect.Width()),
                             static_cast<int>(tip.rect.Height()));
    if (!picture.IsOk()) throw Error("cannot make the picture: " + picture.Error());
    DrawTooltipPicture(tip, picture);
    WritePng(picture, a[1]);
    m_out << "  picture " << a[1] << "\n";
  }
}

// The desktop makes the plot's window the active one (markers are placed only in an active view).
void ScenarioRunner::Activate(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  if (!plot.wrapper) throw Error("plot '" + a[0] + "' has no wrapper");
  plot.wrapper->SetActive(true);
  m_out << "activate " << a[0] << ": active\n";
}

void ScenarioRunner::UIState(const Args& a) {
  const BasicUIFSM& fsm = NeedStateMachine(a[0]);
  m_out << "ui " << a[0] << ": mode " << fsm.GetCurrentModeName() << ", state "
        << fsm.GetSelectionStateName() << "\n";
}

// Keys held for the input that follows (Ctrl adds to the selection).
void ScenarioRunner::KeyState(const Args& a) {
  Need(a[0]);
  int vk = 0;
  if (a[1] == "ctrl")
    vk = 0x11;
  else if (a[1] == "shift")
    vk = 0x10;
  else if (a[1] == "space")
    vk = 0x20;
  else
    throw Error("key-state takes ctrl, shift or space, not '" + a[1] + "'");
  if (a[2] != "down" && a[2] != "up") throw Error("key-state takes down or up, not '" + a[2] + "'");
  SetKeyDown(vk, a[2] == "down");
  m_out << "key-state " << a[0] << " " << a[1] << " " << a[2] << "\n";
}
