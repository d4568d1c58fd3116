// The document's property owner before the property servers exist: the check is reported and
// an owner that holds no properties answers; nothing throws.
#include "PlotTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/prop/IPropOwner.h"
#include "plot/PlotDoc.h"

using PropOwnerTest = PlotModuleTest;

TEST_F(PropOwnerTest, AnswersAnInertOwnerAndReportsTheCheck) {
  auto plot = CreatePlot(&m_owner);
  PlotDoc& doc = Doc(*plot);
  const IPlotDoc& constDoc = doc;
  const IPropOwner* seen = nullptr;
  EXPECT_NO_THROW(seen = &constDoc.GetPropOwner());
  EXPECT_TRUE(diag::AssertSink::Has("m_plotPropertyServerManager"));
  diag::AssertSink::Reset();
  IPropOwner* edited = nullptr;
  EXPECT_NO_THROW(edited = &doc.GetPropOwnerForEdit());
  EXPECT_TRUE(diag::AssertSink::Has("m_plotPropertyServerManager"));
  EXPECT_NE(seen, nullptr);
  EXPECT_NE(edited, nullptr);
}
