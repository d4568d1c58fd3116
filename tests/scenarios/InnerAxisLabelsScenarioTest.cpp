// Axes that cross inside the grid (a Nyquist plot's, a constellation's): each label drawn stays
// clear of the other axis's line and of the frame, and a constellation's automatic range keeps
// its points off the frame, its X axis named by the in-phase column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
  // The boxes (screen pixels, inclusive) of the tick labels the plot's axes drew in a window
  // `height` pixels tall.
  std::vector<RECT> LabelBoxes(const std::string& name, int height) {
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
                                 height - std::max(text.box.top, text.box.bottom),
                                 std::max(text.box.left, text.box.right) - 1,
                                 height - std::min(text.box.top, text.box.bottom) - 1});
    return boxes;
  }
  // The columns and rows that a black line crosses for most of the picture's middle: the
  // frame's sides and the axes' lines.
  static void Lines(const golden::Image& image, std::vector<int>& columns, std::vector<int>& rows) {
    const auto black = [&](int x, int y) {
      const std::uint32_t p = image.At(x, y);
      return ((p >> 16) & 0xFFu) < 0x90u && ((p >> 8) & 0xFFu) < 0x90u && (p & 0xFFu) < 0x90u;
    };
    for (int x = 0; x < image.width; ++x) {
      int n = 0;
      for (int y = 0; y < image.height; ++y) n += black(x, y) ? 1 : 0;
      if (n > image.height / 2) columns.push_back(x);
    }
    for (int y = 0; y < image.height; ++y) {
      int n = 0;
      for (int x = 0; x < image.width; ++x) n += black(x, y) ? 1 : 0;
      if (n > image.width / 2) rows.push_back(y);
    }
  }
  // Every label box keeps a pixel's gap to every line that passes it; with `inside`, each lies
  // inside the frame, a pixel clear of it.
  void ExpectLabelsClearOfLines(const std::string& name, const std::string& png,
                                bool inside = false) {
    const golden::Image image = golden::ReadPng((m_out / png).string());
    std::vector<int> columns, rows;
    Lines(image, columns, rows);
    ASSERT_GE(columns.size(), 3u) << name << ": the frame's sides and the Y axis's line";
    ASSERT_GE(rows.size(), 3u) << name << ": the frame's top and bottom and the X axis's line";
    const std::vector<RECT> boxes = LabelBoxes(name, image.height);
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
      EXPECT_TRUE(!inside || (box.left > columns.front() + 1 && box.right < columns.back() - 1 &&
                              box.top > rows.front() + 1 && box.bottom < rows.back() - 1))
          << where << " is not inside the frame " << columns.front() << ", " << rows.front()
          << " .. " << columns.back() << ", " << rows.back();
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

// An axis line near an edge of the frame, in a window whose grid leaves less room between the
// two than the labels take. The data is a half circle on the line's side away from the edge:
// across the line `side` (1 or -1) times sin(t) - 0.001, along it cos(t), for t from 0 to pi.
// A Nyquist plot's range then ends an eighth of its span past the line; a constellation's is
// set to end a fiftieth of its span past it (its automatic range keeps a wider margin).
struct EdgeCase {
  const char* name;
  int plotType;       // 23 (Nyquist) or 6 (constellation)
  double side;        // 1: the line near the frame's bottom (or left), -1: its top (or right)
  bool yAxis;         // the line near the edge is the Y axis's (across it: the real part, I)
  const char* range;  // the constellation's range across the line
  int width, height;  // the window
};

class EdgeAxisLabelsTest : public InnerAxisLabelsTest,
                           public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeAxisLabelsTest, LabelsOfAnAxisNearTheFrameStayInsideIt) {
  const EdgeCase& c = GetParam();
  std::ofstream csv(m_out / "edge.csv");
  csv << "t,re,im\n";
  for (int k = 0; k < 40; ++k) {
    const double t = 3.141592653589793 * k / 39;
    const double across = c.side * (std::sin(t) - 0.001), along = std::cos(t);
    csv << k << "," << (c.yAxis ? across : along) << "," << (c.yAxis ? along : across) << "\n";
  }
  csv.close();
  std::ostringstream scn;
  scn << "create E\ninit E " << c.plotType << " " << c.width << " " << c.height << "\n";
  if (c.plotType == 6)
    scn << "add-trace E 1 1 real Discrete csv edge.csv re im\n"
        << "sampling E 1 1 1 0 1 csv edge.csv t\naxis E " << c.range << "\n";
  else
    scn << "add-trace E 1 1 complex Continuous csv edge.csv t re im\n";
  scn << "render E edge.png\n";
  std::ofstream(m_out / "edge.scn") << scn.str();
  ScenarioRunner runner(m_host, m_out.String(), m_log, m_log);
  ASSERT_TRUE(runner.RunFile((m_out / "edge.scn").string())) << m_log.str();
  EXPECT_EQ(m_log.str().find("internal checks:"), std::string::npos) << m_log.str();
  ExpectLabelsClearOfLines("E", "edge.png", true);
}

// The lines near the frame's bottom, top, left and right.
const EdgeCase kEdgeCases[] = {
    {"nyquist-bottom", 23, 1, false, "", 400, 160},
    {"nyquist-top", 23, -1, false, "", 400, 160},
    {"nyquist-left", 23, 1, true, "", 200, 300},
    {"nyquist-right", 23, -1, true, "", 200, 300},
    {"constellation-bottom", 6, 1, false, "Y1 range -0.02 1.1", 400, 160},
    {"constellation-top", 6, -1, false, "Y1 range -1.1 0.02", 400, 160},
    {"constellation-left", 6, 1, true, "X range -0.02 1.1", 200, 300},
    {"constellation-right", 6, -1, true, "X range -1.1 0.02", 200, 300},
};

INSTANTIATE_TEST_SUITE_P(Edges, EdgeAxisLabelsTest, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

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
