// Axes that cross inside the grid (a Nyquist plot's, a constellation's): each label drawn stays
// clear of the other axis's line and of the frame, and a constellation's automatic range keeps
// its points off the frame, its X axis named by the in-phase column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "GoldenImage.h"
#include "InProcessRectangularTest.h"
#include "cartesian/CartesianAxisDrawing.h"
#include "plot/BasePlotView.h"
#include "plot/PlotDoc.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

class InnerAxisLabelsTest : public InProcessRectangularTest {
 protected:
  PlotDoc& PlotDocOf(const std::string& name) {
    return *dynamic_cast<PlotDoc*>(m_host.Find(name)->wrapper.get());
  }
  // The boxes (screen pixels, inclusive) of the tick labels the plot's axes drew.
  std::vector<RECT> LabelBoxes(const std::string& name) {
    std::list<BasePlotView*> views;
    PlotDocOf(name).GetAllViewsForEdit(views);
    std::vector<INamedDrawing3D*> all;
    PlotDocOf(name).GetAllDrawings(all);
    std::vector<RECT> boxes;
    for (INamedDrawing3D* named : all)
      if (const auto* axis = dynamic_cast<const CartesianAxisDrawing*>(named))
        for (const CartesianAxisDrawing::DrawnText& text :
             axis->GetDrawnTexts(views.front()->GetViewID()))
          if (!text.title)
            boxes.push_back(RECT{std::min(text.box.left, text.box.right),
                                 kHeight - std::max(text.box.top, text.box.bottom),
                                 std::max(text.box.left, text.box.right) - 1,
                                 kHeight - std::min(text.box.top, text.box.bottom) - 1});
    return boxes;
  }
  // The columns and rows that a black line crosses for most of the picture's middle: the
  // frame's sides and the axes' lines.
  static void Lines(const golden::Image& image, std::vector<int>& columns, std::vector<int>& rows) {
    const auto black = [&](int x, int y) {
      const std::uint32_t p = image.At(x, y);
      return ((p >> 16) & 0xFFu) < 0x90u && ((p >> 8) & 0xFFu) < 0x90u && (p & 0xFFu) < 0x90u;
    };
    for (int x = 0; x < kWidth; ++x) {
      int n = 0;
      for (int y = 0; y < kHeight; ++y) n += black(x, y) ? 1 : 0;
      if (n > kHeight / 2) columns.push_back(x);
    }
    for (int y = 0; y < kHeight; ++y) {
      int n = 0;
      for (int x = 0; x < kWidth; ++x) n += black(x, y) ? 1 : 0;
      if (n > kWidth / 2) rows.push_back(y);
    }
  }
  // Every label box keeps a pixel's gap to every line that passes it.
  void ExpectLabelsClearOfLines(const std::string& name, const std::string& png) {
    const golden::Image image = golden::ReadPng((m_out / png).string());
    std::vector<int> columns, rows;
    Lines(image, columns, rows);
    ASSERT_GE(columns.size(), 3u) << name << ": the frame's sides and the Y axis's line";
    ASSERT_GE(rows.size(), 3u) << name << ": the frame's top and bottom and the X axis's line";
    const std::vector<RECT> boxes = LabelBoxes(name);
    ASSERT_GE(boxes.size(), 6u) << name;
    for (const RECT& box : boxes) {
      const std::string where = name + ": the label at " + std::to_string(box.left) + ", " +
                                std::to_string(box.top) + " .. " + std::to_string(box.right) +
                                ", " + std::to_string(box.bottom);
      for (int x : columns)
        EXPECT_FALSE(x >= box.left - 1 && x <= box.right + 1 && rows.front() < box.bottom &&
                     box.top < rows.back())
            << where << " touches the line down column " << x;
      for (int y : rows)
        EXPECT_FALSE(y >= box.top - 1 && y <= box.bottom + 1 && columns.front() < box.right &&
                     box.left < columns.back())
            << where << " touches the line along row " << y;
    }
  }
};

TEST_F(InnerAxisLabelsTest, ANyquistPlotsLabelsKeepClearOfTheOtherAxisAndTheFrame) {
  ASSERT_TRUE(Run("nyquist",
                  "create N\ninit N 23 400 300\n"
                  "add-trace N 1 1 complex Continuous gen 30\nrender N nyquist.png\n"))
      << m_log.str();
  ExpectLabelsClearOfLines("N", "nyquist.png");
}

// Clean QPSK clouds: |I| and |Q| from 0.966 to exactly 1.
TEST_F(InnerAxisLabelsTest, AConstellationKeepsItsCloudsInsideTheFrameAndNamesItsXAxis) {
  std::ofstream csv(m_out / "qpsk.csv");
  csv << "t,I,Q\n";
  const double sizes[] = {1.0, 0.966, 0.983, 0.99};
  for (int k = 0; k < 16; ++k) {
    const double i = (k % 2 ? -1.0 : 1.0) * sizes[k % 4];
    const double q = (k / 2 % 2 ? -1.0 : 1.0) * sizes[(k + 1) % 4];
    csv << k << "," << i << "," << q << "\n";
  }
  csv.close();
  // The file is named from the scenario's folder.
  std::ofstream(m_out / "qpsk.scn") << "create C\ninit C 6 400 300\n"
                                       "add-trace C 1 1 real Discrete csv qpsk.csv I Q\n"
                                       "sampling C 1 1 1 0 1 csv qpsk.csv t\n"
                                       "render C qpsk.png\naxes C\n";
  ScenarioRunner runner(m_host, m_out.String(), m_log, m_log);
  ASSERT_TRUE(runner.RunFile((m_out / "qpsk.scn").string())) << m_log.str();
  EXPECT_EQ(m_log.str().find("internal checks:"), std::string::npos) << m_log.str();
  const std::string log = m_log.str();
  EXPECT_NE(log.find("X: shown, 'I'"), std::string::npos) << log;
  // Each axis's automatic range reaches beyond the data at both ends.
  for (const char* axis : {"  X: ", "  Y1: "}) {
    const std::size_t at = log.find(axis);
    ASSERT_NE(at, std::string::npos) << axis;
    std::istringstream line(log.substr(log.find("data ", at)));
    std::string word, dots;
    double d0 = 0, d1 = 0, n0 = 0, n1 = 0;
    line >> word >> d0 >> dots >> d1 >> word >> word >> n0 >> dots >> n1;
    EXPECT_TRUE(n0 < d0 && n1 > d1)
        << axis << "data " << d0 << " .. " << d1 << ", nice " << n0 << " .. " << n1;
  }
  ExpectLabelsClearOfLines("C", "qpsk.png");
}

}  // namespace
