// A rectangular plot saved with its report and opened again keeps the axis settings that live
// in its axis attributes, as long as the report is read before the plot is initialised (as a
// host opens a project).
#include <gtest/gtest.h>

#include <memory>

#include "PlotTestFixture.h"
#include "kxcore/io/CBlock.h"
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

}  // namespace
