// The document's property owner is its property server manager; without one the check is
// reported and an owner that holds no properties answers, so that nothing throws.
#include "PlotTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/prop/IPropOwner.h"
#include "plot/PlotDoc.h"
#include "properties/CPlotPropertyServerManager.h"

using PropOwnerTest = PlotModuleTest;

TEST_F(PropOwnerTest, TheManagerIsTheOwnerAndWithoutItAnInertOwnerAnswersWithTheCheck) {
  auto plot = CreatePlot(&m_owner);
  PlotDoc& doc = Doc(*plot);
  const IPlotDoc& constDoc = doc;
  diag::AssertSink::Reset();
  const IPropOwner* managed = &constDoc.GetPropOwner();
  EXPECT_EQ(managed, &doc.GetPropOwnerForEdit());
  EXPECT_FALSE(diag::AssertSink::Has("m_plotPropertyServerManager"));

  doc.SetPropertyServerManager(nullptr);
  const IPropOwner* seen = nullptr;
  EXPECT_NO_THROW(seen = &constDoc.GetPropOwner());
  EXPECT_TRUE(diag::AssertSink::Has("m_plotPropertyServerManager"));
  diag::AssertSink::Reset();
  IPropOwner* edited = nullptr;
  EXPECT_NO_THROW(edited = &doc.GetPropOwnerForEdit());
  EXPECT_TRUE(diag::AssertSink::Has("m_plotPropertyServerManager"));
  EXPECT_NE(seen, managed);
  EXPECT_EQ(seen, edited);
}
