// Reading the blocks of older projects: translated notes with their attributes, header and
// axes; what each missing block answers and how bad items are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <vector>

#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "attributes/HeaderRenderAttribute.h"
#include "datamodel/NoteDataSource.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "document/PlotBlockIOUtil.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/NotesMgr.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

namespace {

// Writes blocks of the older layout in memory, has the data manager read them, and checks the
// notes, header and axes that result. The blocks come from real sources and attributes run through
// their own data exchange, where the argument false means writing into the block. The readers
// answer 0 when all they look for was there and 2 when a block was missing. Attributes are then
// looked up by the id of their note or stock source, and skipped items show in the assert sink.
constexpr int kFakeType = 1;

// One plot on a data manager of the test's own, so that translated notes have a document to
// be linked into.
class TranslatedDataTest : public PlotModuleTest {
 protected:
  // The data manager must be set on the owner before the plot is created and initialised, so that
  // the plot works with this one. If InitPlot fails, the fatal assertion keeps the test body from
  // running, but TearDown still runs.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedFakePlotKind>(kFakeType);
    m_mgr = std::make_unique<PlotDisplayDataManager>(&m_owner, nullptr);
    m_owner.SetDisplayDataManager(m_mgr.get());
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kFakeType, "P", nullptr, nullptr));
  }
  // The plot goes first because it uses the manager. The owner's pointer is cleared before the
  // manager is destroyed, so that it never points to a dead object.
  void TearDown() override {
    m_plot.reset();
    m_owner.SetDisplayDataManager(nullptr);
    m_mgr.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  const std::vector<long>& Linked() {
    // The downcast holds because SetUp initialised the plot with the fake kind. The list comes
    // back by reference, so iterators from two calls belong to the same vector.
    return static_cast<FakeDisplayTypeManager&>(*Doc(*m_plot).GetDisplayTypeManager()).m_linked;
  }

  // "TranslatedNotes" with notes of these names (ids 500, 501, ...) and an attribute item per
  // entry of `attributes`: the note name it gives and the note font colour it carries.
  static io::CBlock NotesBlock(
      std::initializer_list<const wchar_t*> names,
      std::initializer_list<std::pair<const wchar_t*, COLORREF>> attributes) {
    std::list<IPlotDataSource*> notes;
    long id = 500;
    for (const wchar_t* name : names) {
      auto* note = new NoteDataSource(id++);
      note->SetName(name);
      notes.push_back(note);
    }
    io::CBlockPtr translated(L"TranslatedNotes");
    DoDataExchangeSourceList(*translated, false, L"SourceList", L"ListItem", notes, nullptr);
    // The list holds plain pointers from new, so the notes are freed by hand once the exchange has
    // written them to the block.
    for (IPlotDataSource* s : notes) delete s;
    io::CBlockPtr items(L"TranslatedNoteAttributes");
    for (const auto& [name, color] : attributes) {
      io::CBlockPtr item(L"Item");
      AString sourceName(name);
      io::DoDataExchange(*item, false, L"SourceName", sourceName);
      NoteRenderAttribute attribute;
      attribute.GetFontAttributeForEdit().SetColor(color);
      attribute.DoDataExchange(*item, false);
      *items << item;
    }
    *translated << items;
    io::CBlock project(L"Project");
    project << translated;
    return project;
  }
  // Answers 0xFFFFFFFF when the note has no explicit attribute of its own. The tests use only
  // small colour values, so this cannot be taken for a colour that was read.
  COLORREF NoteColor(long noteID) {
    NoteRenderAttribute* attribute = nullptr;
    if (!m_mgr->GetAttrManager()->GetExplicitDocAttrib(&attribute, noteID)) return 0xFFFFFFFF;
    return attribute->GetFontAttribute().GetColor();
  }

  std::unique_ptr<ScopedFakePlotKind> m_kind;
  std::unique_ptr<PlotDisplayDataManager> m_mgr;
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

TEST_F(TranslatedDataTest, NotesGetNewIdsAreAppendedLinkedAndTakeTheirAttributes) {
  const io::CBlock project = NotesBlock({L"Note1", L"Note2"}, {{L"Note2", 0x0000AA}});
  EXPECT_EQ(0, m_mgr->GetNotesMgrForEdit().ReadTranslatedNotes(project));
  const std::list<IPlotDataSource*>& listed = m_mgr->GetSourceList();
  ASSERT_EQ(2u, listed.size());
  for (const IPlotDataSource* note : listed) {
    // The saved ids start at 500, so a smaller id shows that the note was given a new one.
    EXPECT_LT(note->GetID(), 500);
    EXPECT_NE(Linked().end(), std::find(Linked().begin(), Linked().end(), note->GetID()));
  }
  EXPECT_EQ(AString(L"Note2"), listed.back()->GetName());
  EXPECT_EQ(0x0000AAu, NoteColor(listed.back()->GetID()));
  // Note1 has no attribute item, so it must end up without an explicit attribute and not with a
  // default one.
  EXPECT_EQ(0xFFFFFFFFu, NoteColor(listed.front()->GetID()));
}

TEST_F(TranslatedDataTest, NoteAttributeNamesMatchExactlyAndTheLaterNoteOfANameWins) {
  const io::CBlock project =
      NotesBlock({L"Same", L"Same", L"Other"}, {{L"same", 0x000011}, {L"Same", 0x000022}});
  // The item named "same" fits no note because of its case. It is reported and dropped, and the
  // answer is still 0.
  EXPECT_EQ(0, m_mgr->GetNotesMgrForEdit().ReadTranslatedNotes(project));
  const std::vector<IPlotDataSource*> listed(m_mgr->GetSourceList().begin(),
                                             m_mgr->GetSourceList().end());
  ASSERT_EQ(3u, listed.size());
  // Two notes are called Same and one item names them: colour 0x22 goes to the second, and the
  // first stays without an attribute. Colour 0x11, from the unmatched item, appears nowhere.
  EXPECT_EQ(0xFFFFFFFFu, NoteColor(listed[0]->GetID()));
  EXPECT_EQ(0x000022u, NoteColor(listed[1]->GetID()));
  EXPECT_EQ(0xFFFFFFFFu, NoteColor(listed[2]->GetID()));
  EXPECT_TRUE(diag::AssertSink::Has("A translated note attribute names no translated note"));
}

TEST_F(TranslatedDataTest, HeaderAndItsAttributesReadFromTheTranslatedHeader) {
  PlotHeaderDataSource saved(1);
  saved.SetCompanyName(L"Old Company Ltd");
  io::CBlockPtr header(L"TranslatedHeader");
  saved.DoDataExchange(*header, false);
  io::CBlockPtr attributes(L"TranslatedHeaderAttributes");
  HeaderRenderAttribute look;
  look.GetTitleFontAttributeForEdit().SetColor(0x00C0FFEE);
  look.DoDataExchange(*attributes, false);
  *header << attributes;
  io::CBlock project(L"Project");
  project << header;

  // The answer is 2 although the header is read: a missing block does not stop the others, so 2
  // does not mean that nothing changed.
  EXPECT_EQ(2, m_mgr->ReadTranslatedData(project));  // no notes and no axes
  EXPECT_EQ(AString(L"Old Company Ltd"), m_mgr->GetHeaderDataSource()->GetCompanyName());
  HeaderRenderAttribute* read = nullptr;
  ASSERT_TRUE(
      m_mgr->GetAttrManager()->GetExplicitDocAttrib(&read, m_mgr->GetIDForStockSource(L"Header")));
  EXPECT_EQ(0x00C0FFEEu, read->GetTitleFontAttribute().GetColor());
}

TEST_F(TranslatedDataTest, AxisItemWithoutStockTypeIsSkippedAndTheRestRead) {
  io::CBlockPtr axes(L"TranslatedAxis");
  // The item to be skipped comes first, so finding the colour of AxisY1 proves that reading went
  // on past it.
  const std::pair<const wchar_t*, COLORREF> items[] = {{L"", 0x01}, {L"AxisY1", 0x02}};
  for (const auto& [stockType, color] : items) {
    io::CBlockPtr item(L"Item");
    AString type(stockType);
    io::DoDataExchange(*item, false, L"StockType", type);
    LineAxisRenderAttribute axis;
    axis.SetColor(color);
    axis.DoDataExchange(*item, false);
    *axes << item;
  }
  io::CBlock project(L"Project");
  project << axes;
  // The project holds axes only, so the test goes by the message and the stored colour, not by the
  // answer.
  m_mgr->ReadTranslatedData(project);
  EXPECT_TRUE(diag::AssertSink::Has("A translated stock item names no stock source"));
  LineAxisRenderAttribute* y1 = nullptr;
  ASSERT_TRUE(
      m_mgr->GetAttrManager()->GetExplicitDocAttrib(&y1, m_mgr->GetIDForStockSource(L"AxisY1")));
  EXPECT_EQ(0x02u, y1->GetColor());
}

TEST_F(TranslatedDataTest, EachMissingBlockAnswersNotFoundAndChangesNothing) {
  const io::CBlock empty(L"Project");
  EXPECT_EQ(2, m_mgr->GetNotesMgrForEdit().ReadTranslatedNotes(empty));
  EXPECT_EQ(2, m_mgr->GetNotesMgrForEdit().ReadTranslatedNoteAttributes(empty, {}));
  EXPECT_EQ(2, m_mgr->ReadTranslatedData(empty));
  // Here the header block exists but has no attribute block inside. The answer is still 2, and no
  // explicit header attribute may be created.
  io::CBlock headerOnly(L"Project");
  headerOnly << io::CBlock(AString(L"TranslatedHeader"));
  EXPECT_EQ(2, m_mgr->ReadTranslatedData(headerOnly));
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
  HeaderRenderAttribute* header = nullptr;
  EXPECT_FALSE(m_mgr->GetAttrManager()->GetExplicitDocAttrib(
      &header, m_mgr->GetIDForStockSource(L"Header")));
}

}  // namespace
