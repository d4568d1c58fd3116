// The document-level saved state, "WrapperDoc": hidden drawings and the display-type block.
#include <set>

#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_value.h"
#include "plot/PlotDoc.h"

namespace {
// The fake kind is registered for this type and InitPlot is given the same one, so the plots below
// get the fake view and manager that s_lastView and s_lastManager point to.
constexpr int kFakeType = 6;

// Reads the ids straight from the block, without PlotDoc, so a save is judged apart from the
// restore. Each extraction takes the next value, which is why Size() bounds the loop; the set
// drops order and duplicates.
std::set<long> HiddenIDs(const io::CBlock& saved) {
  io::CBlock wrapperDoc(L"WrapperDoc");
  saved >> wrapperDoc;
  io::CBlock_func hidden(L"HiddenDrawings");
  wrapperDoc >> hidden;
  std::set<long> ids;
  for (size_t i = 0; i < hidden.Size(); ++i) {
    long id = id::invalidID;
    hidden >> id;
    ids.insert(id);
  }
  return ids;
}
}  // namespace

class WrapperDocTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedFakePlotKind>(kFakeType);
  }
  // Undoes SetUp in reverse: the fake kind is registered on top of the base fixture and goes
  // before it.
  void TearDown() override {
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  std::unique_ptr<ScopedFakePlotKind> m_kind;
};

TEST_F(WrapperDocTest, HiddenDrawingsRoundTrip) {
  // The plots get raw pointers to these drawings, so the vector is declared before both plots and
  // outlives them. Index and id differ by one: drawings[1] and drawings[3] have the ids 2 and 4.
  std::vector<std::unique_ptr<FakeDrawing>> drawings;
  for (long id = 1; id <= 4; ++id) drawings.push_back(std::make_unique<FakeDrawing>(id));

  // Outlives the first plot, so the second one can draw on nothing but what was saved.
  io::CBlock saved(L"Plot");
  {
    auto plot = CreatePlot(&m_owner);
    ASSERT_TRUE(plot->InitPlot(&Parent(), kFakeType, "Plot", nullptr, nullptr));
    PlotDoc& doc = Doc(*plot);
    for (auto& d : drawings) doc.AddDrawObject(d.get(), false);
    FakePlotView* view = ScopedFakePlotKind::s_lastView;
    std::list<const IDrawing3D*> shown;
    view->GetVisibleDrawings(shown);
    EXPECT_EQ(shown.size(), 4u);
    view->HideDrawing({drawings[1].get(), drawings[3].get()});
    plot->SaveWrapperInfo(saved);
  }
  EXPECT_EQ(HiddenIDs(saved), (std::set<long>{2, 4}));
  // The block survives the text form the host stores it in.
  io::CBlock reread;
  ASSERT_EQ(io::CBlockText::Read(io::CBlockText::Write(saved), reread), 0);
  EXPECT_EQ(reread, saved);

  auto plot = CreatePlot(&m_owner);
  ASSERT_TRUE(plot->InitPlot(&Parent(), kFakeType, "Plot", &reread, nullptr));
  PlotDoc& doc = Doc(*plot);
  EXPECT_TRUE(doc.AreHiddenDrawingsRestored());
  EXPECT_EQ(doc.GetHiddenDrawingIDs(), (std::set<long>{2, 4}));
  EXPECT_TRUE(ScopedFakePlotKind::s_lastManager->m_readDispType);
  EXPECT_TRUE(ScopedFakePlotKind::s_lastView->m_readViewInfoBlock);
  // Restored ids decide what the view shows of drawings added later.
  for (auto& d : drawings) doc.AddDrawObject(d.get(), false);
  std::list<const IDrawing3D*> shown;
  ScopedFakePlotKind::s_lastView->GetVisibleDrawings(shown);
  EXPECT_EQ(shown, (std::list<const IDrawing3D*>{drawings[0].get(), drawings[2].get()}));
  std::vector<INamedDrawing3D*> all;
  doc.GetAllDrawings(all);
  EXPECT_EQ(all.size(), 4u);
  plot.reset();
}

TEST_F(WrapperDocTest, InvalidIdsInASavedListAreSkipped) {
  io::CBlock saved(L"Plot");
  io::CBlock wrapperDoc(L"WrapperDoc");
  io::CBlock_func hidden(L"HiddenDrawings");
  // Two of the four entries are the invalid id -1; dropping them leaves 5 and 7, and the list
  // still counts as restored.
  for (long id : {-1L, 5L, -1L, 7L}) hidden << io::CBlock_value(id);
  wrapperDoc << hidden;
  saved << wrapperDoc;

  auto plot = CreatePlot(&m_owner);
  ASSERT_TRUE(plot->InitPlot(&Parent(), kFakeType, "Plot", &saved, nullptr));
  EXPECT_TRUE(Doc(*plot).AreHiddenDrawingsRestored());
  EXPECT_EQ(Doc(*plot).GetHiddenDrawingIDs(), (std::set<long>{5, 7}));
}

// A block is given but lacks the part looked for: the restored flag stays false, the fake manager
// is not asked for the display type, and no assert is raised.
TEST_F(WrapperDocTest, BlockWithoutWrapperDocRestoresNothing) {
  io::CBlock saved(L"Plot");
  saved << io::CBlock(L"Other");
  auto plot = CreatePlot(&m_owner);
  ASSERT_TRUE(plot->InitPlot(&Parent(), kFakeType, "Plot", &saved, nullptr));
  EXPECT_FALSE(Doc(*plot).AreHiddenDrawingsRestored());
  EXPECT_TRUE(Doc(*plot).GetHiddenDrawingIDs().empty());
  EXPECT_FALSE(ScopedFakePlotKind::s_lastManager->m_readDispType);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}
