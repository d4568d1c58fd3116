// A press on the expand box of a digital legend's record, sent to the plot's view as the mouse
// sends it: the view's state machine finds the box under the mouse, hands the press to it through
// its reflect state and goes back to waiting for a click on the release; each press collapses or
// expands the record.
#include <gtest/gtest.h>

#include <list>
#include <regex>
#include <string>

#include "InProcessRectangularTest.h"
#include "plot/BasePlotView.h"
#include "tables/CDigitalLegendDrawing.h"
#include "tables/CTableTreeCell.h"

namespace {

class DigitalLegendPressTest : public InProcessRectangularTest {
 protected:
  // The client pixel at the middle of the record's expand box, as the view drew it last.
  bool BoxPixel(long record, int& x, int& y) {
    PlotHost::Plot* plot = m_host.Find("D");
    auto* doc = plot ? dynamic_cast<PlotDoc*>(plot->wrapper.get()) : nullptr;
    if (!doc || !doc->GetDisplayTypeManager()) return false;
    std::list<IPlotDrawing*> drawings;
    doc->GetDisplayTypeManager()->GetDrawingsForEdit(doc->GetIDForStockSource(L"Legend"), drawings);
    auto* legend =
        drawings.empty() ? nullptr : dynamic_cast<CDigitalLegendDrawing*>(drawings.front());
    BasePlotView* view = nullptr;
    for (CWnd* child : plot->window->GetChildren())
      if (auto* found = dynamic_cast<BasePlotView*>(child)) view = found;
    if (!legend || !view) return false;
    for (int row = 0; row < static_cast<int>(legend->GetNumRows()); ++row) {
      const CTableTreeCell* tree = legend->GetTreeCell(row);
      if (!tree) continue;
      const auto box = tree->GetBoxRects().find(record);
      if (box == tree->GetBoxRects().end()) continue;
      x = (box->second.left + box->second.right) / 2;
      y = (box->second.top + box->second.bottom) / 2;
      view->DeviceToScreen(view->GetScreenDevice(), x, y);
      return true;
    }
    return false;
  }
  // Runs a press and release at the pixel and answers what the scenario printed.
  std::string Press(int x, int y) {
    m_log.str("");
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    EXPECT_TRUE(Run("press", "mouse D move " + at + "\ncursor D\nmouse D down " + at +
                                 "\nui D\nmouse D up " + at + "\nui D\nlegend D\n"));
    return m_log.str();
  }
};

TEST_F(DigitalLegendPressTest, APressOnARecordsExpandBoxTogglesItThroughTheReflectState) {
  // A record is synchronised once before its signals come, with no bounds and no check.
  ScenarioRunner runner(m_host, m_out.String(), m_log, m_log);
  ASSERT_TRUE(runner.RunText("plot", R"(create D
init D 24 900 600
add-signal D int 3 0 2 0,5,5,12
add-record D Bus 3 0 1
add-signal D int 3 0 5 1 1,2,3,4
add-signal D int 3 0 6 1 4,3,2,1
refresh D
mouse D move 1 1
checks
)"));
  std::smatch found;
  const std::string made = m_log.str();
  ASSERT_NE(made.find("internal checks: 0 new"), std::string::npos) << made;
  ASSERT_TRUE(std::regex_search(made, found, std::regex("'Bus' item 1: source id ([0-9]+)")));
  const std::string record = found[1].str();
  int x = 0, y = 0;
  ASSERT_TRUE(BoxPixel(std::stol(record), x, y));

  const std::string collapse = Press(x, y);
  // The box shows its own cursor and takes the press in the reflect state.
  EXPECT_NE(collapse.find("cursor D: kind 4"), std::string::npos) << collapse;
  EXPECT_NE(collapse.find("state reflect"), std::string::npos) << collapse;
  EXPECT_NE(collapse.find("state click-wait"), std::string::npos) << collapse;
  EXPECT_NE(collapse.find("collapsed: item " + record), std::string::npos) << collapse;
  EXPECT_EQ(collapse.find("depth 1"), std::string::npos) << "the record's signals are hidden";

  // The record's row stays where it was, so the box does too: the next press expands it.
  const std::string expand = Press(x, y);
  EXPECT_NE(expand.find("expanded: item " + record), std::string::npos) << expand;
  EXPECT_NE(expand.find("depth 1"), std::string::npos) << expand;
}

}  // namespace
