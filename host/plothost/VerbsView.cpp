// Verbs of a plot's view: its context and main menus, the menus the plot gives the host and
// their items' states, the copied picture, hiding and showing drawings, probing and snapping.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "HostFolder.h"
#include "ScenarioRunner.h"
#include "kxcore/units/Value.h"
#include "mfc/cmd/CCmdTarget.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/menu/CMenu.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/BasePlotView.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotHotkeyUtil.h"
#include "win32/WinClipboard.h"
#include "win32/WinMessages.h"

namespace {

constexpr int kCmdCopyImage = 45170;

// The class name of a probe hit, without its namespaces: what a scenario expects a probe to
// find.
std::string HitTypeName(const IPlotProbeHit& hit) {
  const char* mangled = typeid(hit).name();
  int status = -1;
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const std::size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}
// The item of the host's own context menu next to which plot views put theirs.
constexpr UINT kHostMenuItem = 41076;

// One line per item, popups indented below their name: "text (id)", "-", checked "[x]" and
// disabled "(off)".
void PrintMenu(std::ostream& out, const CMenu& menu, const std::string& indent) {
  for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
    // A submenu's state holds its item count in the high byte, where a separator's flag lies.
    CMenu* sub = menu.GetSubMenu(pos);
    const UINT state = menu.GetMenuState(static_cast<UINT>(pos), MF_BYPOSITION);
    if (!sub && (state & MF_SEPARATOR)) {
      out << indent << "-\n";
      continue;
    }
    CString text;
    menu.GetMenuString(static_cast<UINT>(pos), text, MF_BYPOSITION);
    std::string shown(static_cast<const char*>(text));
    for (char& c : shown)
      if (c == '\t') c = ' ';
    out << indent << shown;
    if (sub) {
      out << ":\n";
      PrintMenu(out, *sub, indent + "  ");
      continue;
    }
    out << " (" << menu.GetMenuItemID(pos) << ")";
    if (state & MF_CHECKED) out << " [x]";
    if (state & (MF_GRAYED | MF_DISABLED)) out << " (off)";
    out << "\n";
  }
}

std::string ValueText(const Value& value) { return value.GetValueText().ToUtf8(); }

}  // namespace

void ScenarioRunner::AddViewVerbs() {
  Add("context-menu", 1, 4, "context-menu NAME [X Y [ID|cancel]]", &ScenarioRunner::ContextMenu);
  Add("main-menu", 1, 1, "main-menu NAME", &ScenarioRunner::MainMenu);
  Add("menu", 2, 2, "menu NAME 1|5", &ScenarioRunner::PlotMenu);
  Add("hotkey-menu", 1, 1, "hotkey-menu TYPE", &ScenarioRunner::HotkeyMenu);
  Add("menu-state", 2, 64, "menu-state NAME ID...", &ScenarioRunner::MenuState);
  Add("copy-image", 2, 2, "copy-image NAME FILE", &ScenarioRunner::CopyImage);
  Add("hide", 2, 64, "hide NAME ID...", &ScenarioRunner::Hide);
  Add("show", 2, 64, "show NAME ID...", &ScenarioRunner::Show);
  Add("probe", 3, 3, "probe NAME X Y", &ScenarioRunner::Probe);
  Add("snap", 3, 3, "snap NAME X Y", &ScenarioRunner::Snap);
}

BasePlotView& ScenarioRunner::NeedPlotView(const std::string& name) {
  auto* view = dynamic_cast<BasePlotView*>(&NeedView(name));
  if (!view) throw Error("plot '" + name + "' has no plot view");
  return *view;
}

void ScenarioRunner::ContextMenu(const Args& a) {
  if (a.size() == 2) throw Error("usage: " + m_verbs.at("context-menu").usage);
  if (a.size() == 1) {
    // The host's own context menu around its item, after the view's update step.
    BasePlotView& view = NeedPlotView(a[0]);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kHostMenuItem, "Host Item");
    view.DoUpdatePlotContextMenu(&menu);
    m_out << "context-menu " << a[0] << ":\n";
    PrintMenu(m_out, menu, "  ");
    return;
  }
  const int x = ToInt(a[1], "X", 0, kMaxWindowSide);
  const int y = ToInt(a[2], "Y", 0, kMaxWindowSide);
  const std::string answer = a.size() > 3 ? a[3] : "cancel";
  const UINT choice = answer == "cancel" ? 0 : static_cast<UINT>(ToInt(answer, "ID", 1, 0xFFFF));
  NeedPointableView(a[0]);
  BasePlotView& view = NeedPlotView(a[0]);
  std::ostringstream shown;
  bool asked = false;
  ModalDriver::QueueMenu([&](CMenu& menu) {
    asked = true;
    PrintMenu(shown, menu, "  ");
    return choice;
  });
  CPoint screen(x, y);
  view.ClientToScreen(&screen);
  view.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(screen.x, screen.y));
  if (!asked) {
    ModalDriver::Reset();
    throw Error("the view showed no menu");
  }
  m_out << "context-menu " << a[0] << " " << x << " " << y << ":\n" << shown.str();
  m_out << "context-menu " << a[0] << ": " << (choice ? "chose " + answer : "cancelled") << "\n";
}

void ScenarioRunner::MainMenu(const Args& a) {
  CMenu menu;
  if (!NeedPlotView(a[0]).BuildMainMenu(menu)) throw Error("the main menu does not load");
  m_out << "main-menu " << a[0] << ":\n";
  PrintMenu(m_out, menu, "  ");
}

void ScenarioRunner::PlotMenu(const Args& a) {
  if (a[1] != "1" && a[1] != "5")
    throw Error("a plot menu is 1 (edit) or 5 (plot), not '" + a[1] + "'");
  PlotHost::Plot& plot = Need(a[0]);
  if (!plot.wrapper) throw Error("plot '" + a[0] + "' is none of this module's");
  CMenu menu;
  std::vector<CCmdTarget*> targets;
  const bool built =
      plot.wrapper->GetMenu(menu, targets, static_cast<MenuType>(a[1] == "1" ? 1 : 5));
  m_out << "menu " << a[0] << " " << a[1] << ": " << (built ? "true" : "false") << ", "
        << targets.size() << " command target(s)\n";
  if (CMenu* popup = built ? menu.GetSubMenu(0) : nullptr) PrintMenu(m_out, *popup, "  ");
}

// The module's menu for the host's hotkey editor; no plot is needed.
void ScenarioRunner::HotkeyMenu(const Args& a) {
  const int type = ToInt(a[0], "TYPE", 0, 100);
  CMenu menu;
  const bool built = PlotHotkeyUtil::GetMenuForHotKey(static_cast<MenuType>(type), menu);
  m_out << "hotkey-menu " << type << ": " << (built ? "true" : "false");
  // The hotkey editor asks every module for each type; a false answer says only that the
  // module has none of that type, so the line says so rather than leaving a bare refusal.
  if (!built)
    m_out << " (refused: the module has no hotkey menu of type " << type
          << "; it has 1, the edit commands, and 5, the plot commands)";
  m_out << "\n";
  if (CMenu* popup = built ? menu.GetSubMenu(0) : nullptr) PrintMenu(m_out, *popup, "  ");
}

void ScenarioRunner::MenuState(const Args& a) {
  CWnd& view = NeedView(a[0]);
  const std::vector<CCmdTarget*> targets = MenuTargetsOf(a[0]);
  for (std::size_t i = 1; i < a.size(); ++i) {
    const UINT id = static_cast<UINT>(ToInt(a[i], "ID", 1, 0xFFFF));
    // One item of a popup, updated as the host updates its menus before showing them: the
    // first update handler on the command's way decides; without one the item is enabled
    // exactly when some target takes the command.
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, id, "item");
    CCmdUI update;
    update.m_nID = id;
    update.m_pMenu = &popup;
    update.m_nIndex = 0;
    bool updated = false;
    for (CCmdTarget* target : targets)
      if (!updated && target) updated = update.DoUpdate(target, FALSE) != 0;
    if (!updated) updated = update.DoUpdate(&view, FALSE) != 0;
    if (!updated) {
      AFX_CMDHANDLERINFO info;
      bool any = view.OnCmdMsg(id, CN_COMMAND, nullptr, &info) != 0;
      for (CCmdTarget* target : targets)
        any = any || (target && target->OnCmdMsg(id, CN_COMMAND, nullptr, &info) != 0);
      update.Enable(any);
    }
    const UINT state = popup.GetMenuState(0, MF_BYPOSITION);
    m_out << "menu-state " << a[0] << " " << id << ": "
          << ((state & (MF_GRAYED | MF_DISABLED)) ? "disabled" : "enabled")
          << ((state & MF_CHECKED) ? ", checked" : "") << "\n";
  }
}

void ScenarioRunner::CopyImage(const Args& a) {
  const HostFolder folder(m_outDir, "the output folder");
  std::string real, why;
  if (!folder.Resolve(a[1], real, why)) throw Error(why);
  NeedPlotView(a[0]).SendMessage(WM_COMMAND, kCmdCopyImage, 0);
  std::vector<unsigned char> picture;
  if (!GetClipboardBytes(CF_ENHMETAFILE, picture) || picture.empty())
    throw Error("the clipboard holds no picture");
  if (!folder.Write(a[1], std::string(picture.begin(), picture.end()), why)) throw Error(why);
  m_out << "copy-image " << a[0] << " to " << a[1] << ": "
        << (std::string(picture.begin(), picture.end()).find("<svg") != std::string::npos
                ? "an SVG picture"
                : "a picture")
        << "\n";
}

void ScenarioRunner::Hide(const Args& a) { HideShow(a, true); }

void ScenarioRunner::Show(const Args& a) { HideShow(a, false); }

void ScenarioRunner::HideShow(const Args& a, bool hide) {
  const std::string verb = hide ? "hide" : "show";
  BasePlotView& view = NeedPlotView(a[0]);
  std::vector<INamedDrawing3D*> all, chosen;
  view.GetAllNamedDrawings(all);
  for (std::size_t i = 1; i < a.size(); ++i) {
    const int id = ToInt(a[i], "ID", 0, 0x7FFFFFFF);
    INamedDrawing3D* found = nullptr;
    for (INamedDrawing3D* d : all)
      if (auto* p = dynamic_cast<IPlotDrawing*>(d); p && p->GetDrawingID() == id) found = d;
    if (!found) throw Error("plot '" + a[0] + "' has no drawing " + a[i]);
    chosen.push_back(found);
  }
  if (hide)
    view.HideDrawings(chosen);
  else
    view.ShowDrawings(chosen);
  std::size_t shown = 0;
  for (INamedDrawing3D* d : all) shown += view.IsDrawingVisible(d) ? 1 : 0;
  m_out << verb << " " << a[0] << ": " << shown << " of " << all.size() << " drawings shown\n";
}

void ScenarioRunner::Probe(const Args& a) {
  const int x = ToInt(a[1], "X", 0, kMaxWindowSide);
  const int y = ToInt(a[2], "Y", 0, kMaxWindowSide);
  NeedPointableView(a[0]);
  const std::unique_ptr<IPlotProbeHit> hit = NeedPlotView(a[0]).ProbeHit(x, y);
  m_out << "probe " << a[0] << " " << x << " " << y << ": " << (hit ? HitTypeName(*hit) : "nothing")
        << "\n";
}

void ScenarioRunner::Snap(const Args& a) {
  const int x = ToInt(a[1], "X", 0, kMaxWindowSide);
  const int y = ToInt(a[2], "Y", 0, kMaxWindowSide);
  NeedPointableView(a[0]);
  BasePlotView& view = NeedPlotView(a[0]);
  const CPlotSnappedData record = view.Snap(x, y, view);
  m_out << "snap " << a[0] << " " << x << " " << y << ": kind " << record.m_kind;
  for (const Value& value : record.m_values) m_out << " " << ValueText(value);
  if (record.m_pCurveDrawing) m_out << ", curve drawing";
  m_out << "\n";
}
