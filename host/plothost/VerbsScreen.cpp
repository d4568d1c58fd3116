// Verbs of the screen the module measures: its width in pixels (what data reduction thins
// curves to) and the desktop's regression-testing mode (a fixed width of 2000).
#include "ScenarioRunner.h"
#include "kxface/desktop/CDesktop.h"
#include "win32/WinSystem.h"

namespace {
constexpr int kMaxScreenWidth = 100000;
}  // namespace

void ScenarioRunner::AddScreenVerbs() {
  Add("screen-width", 1, 1, "screen-width PIXELS", &ScenarioRunner::ScreenWidth);
  Add("regression-mode", 1, 1, "regression-mode on|off", &ScenarioRunner::RegressionMode);
}

void ScenarioRunner::ScreenWidth(const Args& a) {
  ScreenConfig screen = GetScreenConfig();
  screen.horzRes = ToInt(a[0], "PIXELS", 1, kMaxScreenWidth);
  SetScreenConfig(screen);
  m_out << "screen-width: " << screen.horzRes << " pixels\n";
}

void ScenarioRunner::RegressionMode(const Args& a) {
  if (a[0] != "on" && a[0] != "off") throw Error("usage: regression-mode on|off");
  auto* desktop = dynamic_cast<CDesktop*>(GetGlobalIDesktop());
  if (!desktop) throw Error("the desktop has no regression-testing mode");
  desktop->SetRegressionTestMode(a[0] == "on");
  m_out << "regression-mode: " << a[0] << "\n";
}
