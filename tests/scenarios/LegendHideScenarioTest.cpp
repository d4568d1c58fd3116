// Hiding a legend of a rectangular plot that the host made and fed: the legend's rectangle on
// the screen shrinks to its centre in inverted frames (the zoom rectangle), which leave the
// screen as it was; a legend that is hidden already animates nothing.
#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/gdi/CDC.h"
#include "plot/BasePlotView.h"
#include "plot/PlotDoc.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"
#include "win32/WinSystem.h"

namespace {

class LegendHideScenarioTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    RegistryStore::SetFolder(m_out.String() + "/registry");
    std::string error;
    ASSERT_TRUE(m_host.Load(buildpaths::ModulePath(), error)) << error;
  }
  bool Run(const std::string& text) {
    ScenarioRunner runner(m_host, m_out.String(), m_log, m_log);
    const bool ranToEnd = runner.RunText("legend", text);
    EXPECT_EQ(m_log.str().find("internal checks:"), std::string::npos) << m_log.str();
    return ranToEnd;
  }
  BasePlotView& View() {
    auto* doc = dynamic_cast<PlotDoc*>(m_host.Find("Rect")->wrapper.get());
    std::list<BasePlotView*> views;
    doc->GetAllViewsForEdit(views);
    return *views.front();
  }
  // The frames the view's screen drew since the log was cleared.
  std::vector<std::string> Frames() {
    std::vector<std::string> frames;
    for (const std::string& line : View().GetScreen3DDevice()->GetDC()->GetCallLog())
      if (line.rfind("Polyline", 0) == 0) frames.push_back(line);
    return frames;
  }

  TempDir m_out;
  PlotHost m_host;
  std::ostringstream m_log;
};

TEST_F(LegendHideScenarioTest, AHiddenLegendShrinksToItsCentreOnTheScreen) {
  ASSERT_TRUE(
      Run("create Rect\ninit Rect 1 640 480\nadd-trace Rect 1 1 real Continuous gen 50\n"
          "render Rect shown.png\n"))
      << m_log.str();
  auto* doc = dynamic_cast<PlotDoc*>(m_host.Find("Rect")->wrapper.get());
  const long legend = doc->GetIDForStockSource(L"Legend");
  std::list<const IPlotDrawing*> drawings;
  doc->GetDrawings(legend, drawings);
  ASSERT_EQ(drawings.size(), 1u);
  const std::string id = std::to_string(drawings.front()->GetDrawingID());

  View().GetScreen3DDevice()->GetDC()->ClearCallLog();
  const DWORD slept = GetTotalSleptMs();
  ASSERT_TRUE(Run("hide Rect " + id + "\n")) << m_log.str();
  const std::vector<std::string> frames = Frames();
  // Ten frames, each drawn and drawn again (erased), from the legend's rectangle inwards.
  ASSERT_EQ(frames.size(), 20u) << m_log.str();
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_NE(frames[0], frames[18]);
  EXPECT_GE(GetTotalSleptMs() - slept, 300u);

  // Hidden already: nothing to animate.
  View().GetScreen3DDevice()->GetDC()->ClearCallLog();
  ASSERT_TRUE(Run("hide Rect " + id + "\n")) << m_log.str();
  EXPECT_TRUE(Frames().empty());
}

}  // namespace
