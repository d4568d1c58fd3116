// Point and delta markers on a rectangular plot (type 1) that the host made and fed with traces:
// the plot finds each marker's values on its curve through the document's coordinate service,
// and painting the plot draws the markers (hiding their drawings changes the picture).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GoldenImage.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxcore/units/Value.h"
#include "kxface/registry/RegistryStore.h"
#include "plot/BaseDataSourceStats.h"
#include "plot/ICurveManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDrawing.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace {

// Two curves, a marker on each, a delta marker between them.
const char* const kScenario = R"(create Rect
init Rect 1 640 480
add-trace Rect 1 1 real Continuous gen 50
add-trace Rect 2 1 real Continuous gen 50 0.5
refresh Rect
add-marker Rect m1 "Trace 1 : Cartesian" 10
add-marker Rect m2 "Trace 2 : Cartesian" 14
add-delta-marker Rect d1 "Trace 1 : Cartesian" 30 d2 "Trace 2 : Cartesian" 30
render Rect shown.png
)";

class RectangularMarkersTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    // Defaults that scenarios store stay in this test's folder, as the host keeps them.
    RegistryStore::SetFolder(m_out.String() + "/registry");
    std::string error;
    ASSERT_TRUE(m_host.Load(buildpaths::ModulePath(), error)) << error;
  }
  // Runs the text; an internal check that fired (listed at the end) fails the test.
  bool Run(const std::string& text) {
    ScenarioRunner runner(m_host, m_out.String(), m_log, m_log);
    const bool ranToEnd = runner.RunText("markers", text);
    EXPECT_EQ(m_log.str().find("internal checks:"), std::string::npos) << m_log.str();
    return ranToEnd;
  }
  PlotDoc& Doc() { return *dynamic_cast<PlotDoc*>(m_host.Find("Rect")->wrapper.get()); }

  TempDir m_out;
  PlotHost m_host;
  std::ostringstream m_log;
};

TEST_F(RectangularMarkersTest, EveryMarkerHasValuesOnItsCurve) {
  ASSERT_TRUE(Run(kScenario)) << m_log.str();
  PlotDoc& doc = Doc();
  BaseDataSourceStats stats;
  stats.CollectStats(doc.GetDisplayDataManager().GetSourceList());
  // m1, m2 and the two ends of the delta marker.
  ASSERT_EQ(stats.GetMarkerSourceList().size(), 4u);
  const ICurveManager* curves = doc.GetCurveManager();
  const IPlotCoordinate* coordinate = doc.GetPlotCoordinate();
  ASSERT_TRUE(curves && coordinate);
  for (const IMarkerDataSource* marker : stats.GetMarkerSourceList()) {
    const long drawingID =
        curves->GetCurveDrawingID(marker->GetCurveID(), marker->GetCurveDefinition());
    std::vector<Value> values;
    EXPECT_TRUE(coordinate->GetValuesAtSweep(values, marker->GetPrimarySweepValue(), drawingID))
        << marker->GetName().ToUtf8();
    ASSERT_EQ(values.size(), 2u) << marker->GetName().ToUtf8();
    // The marker's x is its sweep value.
    EXPECT_DOUBLE_EQ(values[0].GetValue(), marker->GetPrimarySweepValue().GetValue());
  }
}

TEST_F(RectangularMarkersTest, PaintingDrawsTheMarkers) {
  ASSERT_TRUE(Run(kScenario)) << m_log.str();
  PlotDoc& doc = Doc();
  BaseDataSourceStats stats;
  stats.CollectStats(doc.GetDisplayDataManager().GetSourceList());
  std::string hide = "hide Rect";
  ISourceDrawingMapper::DrawingMap bySource;
  doc.GetAllDrawings(bySource);
  for (const IMarkerDataSource* marker : stats.GetMarkerSourceList())
    for (const IPlotDrawing* drawing : bySource[marker->GetID()]) {
      hide += ' ';
      hide += std::to_string(drawing->GetDrawingID());
    }
  ASSERT_TRUE(Run(hide + "\nrender Rect hidden.png\n")) << m_log.str();
  const golden::Image shown = golden::ReadPng(m_out.String() + "/shown.png");
  const golden::Image hidden = golden::ReadPng(m_out.String() + "/hidden.png");
  ASSERT_FALSE(shown.pixels.empty());
  EXPECT_GT(golden::DifferingFraction(shown, hidden), 0.0);
}

}  // namespace
