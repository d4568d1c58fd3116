// A rectangular plot saved with its report and opened again keeps the axis settings that live
// in its axis attributes, as long as the report is read before the plot is initialised (as a
// host opens a project).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "PlotTestFixture.h"
#include "cartesian/CartesianCurveGroup.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "mfc/core/CRect.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

namespace {

class CartesianSaveReloadTest : public PlotModuleTest {
 protected:
  std::unique_ptr<PlotDoc> NewDoc() {
    return std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
  }
  bool Init(PlotDoc& doc, io::CBlock* saved) {
    const CRect size(0, 0, 640, 480);
    return doc.InitPlot(&Parent(), 1, "P", saved, &size);
  }
  static ICartesianCurveGroup& Group(PlotDoc& doc) {
    auto* controller = static_cast<ICartesianAxisGridController*>(
        doc.GetDisplayTypeManager()->GetInterface(typeid(ICartesianAxisGridController*)));
    auto* group = dynamic_cast<ICartesianCurveGroup*>(controller);
    EXPECT_NE(group, nullptr);
    return *group;
  }
  // The plot's saved text, as the host writes it with its report, without the document's id
  // counter (a loaded plot hands out fresh ids for the stock drawings it makes anew).
  static std::string SavedText(PlotDoc& doc, io::CBlock& block) {
    doc.SaveWrapperInfo(block);
    doc.GetDisplayDataManager().DoDataExchange(block, false);
    std::string text;
    EXPECT_TRUE(io::CBlockText::Write(block, text));
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
      if (line.find("\"NextUniqueID\"") == std::string::npos) kept += line + "\n";
    return kept;
  }
  void TearDown() override {
    m_copy.reset();
    m_doc.reset();
    PlotModuleTest::TearDown();
  }
  std::unique_ptr<PlotDoc> m_doc;
  std::unique_ptr<PlotDoc> m_copy;
};

TEST_F(CartesianSaveReloadTest, AReloadedPlotKeepsItsAxisScaleFormatAndViewWindow) {
  m_doc = NewDoc();
  ASSERT_TRUE(Init(*m_doc, nullptr));
  auto& axes = dynamic_cast<ICartesianAxisGridController&>(Group(*m_doc));
  axes.SetAxisScale(AXIS_Y1, AXIS_LOGARTHMIC, true);
  axes.SetAxisNumberFormat(AXIS_X, FORMAT_SCIENTIFIC, true);
  axes.SetXAxisViewWindow(static_cast<EViewWindowMode>(1), 10.0);

  io::CBlock block(L"Plot");
  m_doc->SaveWrapperInfo(block);
  m_doc->GetDisplayDataManager().DoDataExchange(block, false);

  // The report first, then the plot, as a project is opened.
  m_copy = NewDoc();
  m_copy->GetDisplayDataManager().DoDataExchange(block, true);
  ASSERT_TRUE(Init(*m_copy, &block));
  const ICartesianCurveGroup& group = Group(*m_copy);
  const LineAxisRenderAttribute* y1 = group.GetAxisAttribute(AXIS_Y1);
  const LineAxisRenderAttribute* x = group.GetAxisAttribute(AXIS_X);
  ASSERT_NE(y1, nullptr);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(y1->GetAxisScale(), AXIS_LOGARTHMIC);
  ENumberFormat format = FORMAT_AUTO;
  EXPECT_TRUE(x->GetManualNumberFormat(format));
  EXPECT_EQ(format, FORMAT_SCIENTIFIC);
  EXPECT_EQ(static_cast<int>(x->GetViewWindowMode()), 1);
}

// The titles, units and ranges the host gives the axes through the wrapper are part of the
// saved plot: the reloaded plot's axes have them before the host sets anything, and saving it
// again writes the same text.
TEST_F(CartesianSaveReloadTest, TheHostsAxisTitlesUnitsAndRangesComeBackWithTheSavedPlot) {
  m_doc = NewDoc();
  ASSERT_TRUE(Init(*m_doc, nullptr));
  m_doc->AddXAxis(L"Time", Units::kMillisecond, false);
  m_doc->SetAxisName(AXIS_Y1, CString("Voltage"), false);
  m_doc->SetAxisUnitInfo(AXIS_Y2, 6, 2, Units::kMillivolt, false);
  m_doc->SetAxisRescaleInfo(AXIS_Y1, -2.5, 7.25, 4, 5);
  io::CBlock block(L"Plot");
  const std::string first = SavedText(*m_doc, block);

  m_copy = NewDoc();
  m_copy->GetDisplayDataManager().DoDataExchange(block, true);
  ASSERT_TRUE(Init(*m_copy, &block));
  auto& group = dynamic_cast<const CartesianCurveGroup&>(Group(*m_copy));
  const CartesianAxisOverride& x = group.GetGroupData().GetAxisOverride(AXIS_X);
  const CartesianAxisOverride& y1 = group.GetGroupData().GetAxisOverride(AXIS_Y1);
  const CartesianAxisOverride& y2 = group.GetGroupData().GetAxisOverride(AXIS_Y2);
  EXPECT_TRUE(x.m_hasName && x.m_name == AString(L"Time"));
  EXPECT_TRUE(x.m_hasUnit && x.m_unit == Units::kMillisecond);
  EXPECT_TRUE(y1.m_hasName && y1.m_name == AString(L"Voltage"));
  EXPECT_FALSE(y1.m_hasUnit);
  EXPECT_TRUE(y1.m_hasRange);
  EXPECT_EQ(y1.m_rangeMin, -2.5);
  EXPECT_EQ(y1.m_rangeMax, 7.25);
  EXPECT_TRUE(y2.m_hasUnit && y2.m_unit == Units::kMillivolt);
  EXPECT_FALSE(y2.m_hasName || y2.m_hasRange);
  EXPECT_FALSE(group.GetGroupData().GetAxisOverride(AXIS_Y3).m_hasUnit);

  io::CBlock again(L"Plot");
  EXPECT_EQ(SavedText(*m_copy, again), first);
}

}  // namespace
