// The plot-wide looks: plot colours and emphasis, polar grids, header fonts, legend, overlay
// box and note. What they save, what their setters refuse, and how they read damaged blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/HeaderRenderAttribute.h"
#include "attributes/LogFontExchange.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "plot/EDockMode.h"
#include "plot/FontAttribute.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/OverlayRenderAttribute.h"
#include "plot/PlotRenderAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "support/ProcessStateTest.h"
#include "support/SavedKeys.h"

namespace {

using PlotWideAttributeTest = ProcessStateTest;

// Saves attributes under a block named "Parent", then checks the key order, the values and what a
// fresh object makes of the block. Small helpers read a typed value from a copy of a block, and
// Without rebuilds a parent that lacks one item, which gives the damaged input. Refused setter
// values are looked up in AssertSink by the text of the failed check, and complaints about read
// values in the recording message manager. Both keep what earlier steps reported, so tests reset
// or clear them before the step they judge.
io::CBlock Saved(const IPlotAttribute& attribute) {
  io::CBlock parent(L"Parent");
  EXPECT_TRUE(attribute.Write(parent));
  return parent;
}

// The exchange takes a block it may change, hence the copy of the const argument. A missing key
// fails the test here and still returns false, so read the key in the failure output before
// trusting an EXPECT_FALSE on the result.
bool Bool(const io::CBlock& block, const wchar_t* key) {
  io::CBlock copy(block);
  bool value = false;
  EXPECT_EQ(0, io::DoDataExchange(copy, true, key, value)) << AString(key).ToUtf8();
  return value;
}

int Int(const io::CBlock& block, const wchar_t* key) {
  io::CBlock copy(block);
  // Start value that no test here expects, so a read that leaves it untouched cannot pass for a
  // saved number.
  int value = -99;
  EXPECT_EQ(0, io::DoDataExchange(copy, true, key, value)) << AString(key).ToUtf8();
  return value;
}

COLORREF Color(const io::CBlock& block, const wchar_t* key) {
  io::CBlock copy(block);
  // The top byte is set, while the colours compared in these tests have a zero top byte, so an
  // untouched value never matches.
  COLORREF value = 0xDEADBEEF;
  EXPECT_EQ(0, io::DoDataExchangeRGB(copy, true, key, value)) << AString(key).ToUtf8();
  return value;
}

// The block `name` of `parent` without its item `drop`.
io::CBlock Without(const io::CBlock& parent, const wchar_t* name, const wchar_t* drop) {
  // The rebuilt block keeps its name, because the attribute finds its data in the parent by that
  // name.
  io::CBlock inner(AString{name});
  for (const auto& item : SubBlock(parent, name)) {
    // Items are compared by name and cloned, so the source parent stays whole and can be cut again
    // in another way. If no item is called `drop`, the result is a full copy and a test for a
    // missing item would fail on its return code.
    if (item->GetName() != AString(drop)) inner.Add(item->Clone());
  }
  io::CBlock out(L"Parent");
  out << inner;
  return out;
}

// The keys are compared as a vector, so a changed order fails as well as a missing or an extra
// key.
TEST_F(PlotWideAttributeTest, DefaultPlotLookWritesItsNineKeysInOrder) {
  io::CBlock parent = Saved(PlotRenderAttribute());
  EXPECT_EQ(SavedKeys(parent, L"PlotRenderAttribute"),
            (std::vector<std::wstring>{L"BackgroundColor", L"SelectionColor", L"PlotAreaColor",
                                       L"SelectionThicknessEmphasis", L"CurveSelEmphasisThickness",
                                       L"CurveSelDeEmphasisThickness", L"FieldWidth", L"Precision",
                                       L"UseScientificNotation"}));
  io::CBlock block = SubBlock(parent, L"PlotRenderAttribute");
  EXPECT_EQ(0x00FFFFFFu, Color(block, L"BackgroundColor"));
  // A COLORREF is laid out as 0x00BBGGRR: 0x008000FF is red 255, green 0 and blue 128.
  EXPECT_EQ(0x008000FFu, Color(block, L"SelectionColor"));
  EXPECT_EQ(0x00FFFFFFu, Color(block, L"PlotAreaColor"));
  EXPECT_EQ(1, Int(block, L"SelectionThicknessEmphasis"));
  EXPECT_EQ(2, Int(block, L"CurveSelEmphasisThickness"));
  EXPECT_EQ(1, Int(block, L"CurveSelDeEmphasisThickness"));
  EXPECT_EQ(4, Int(block, L"FieldWidth"));
  EXPECT_EQ(4, Int(block, L"Precision"));
  EXPECT_FALSE(Bool(block, L"UseScientificNotation"));
}

TEST_F(PlotWideAttributeTest, ThicknessSettersRefuseNegativesAndTakeZero) {
  struct Case {
    const char* name;
    void (PlotRenderAttribute::*set)(int);
    // Pointers to members let one loop body drive three setter and getter pairs. `initial` is the
    // constructor's value, which a refused call must leave in place, and `check` is the text of
    // the condition that the setter reports.
    int (PlotRenderAttribute::*get)() const;
    int initial;
    const char* check;
  };
  const Case cases[] = {
      {"increment", &PlotRenderAttribute::SetSelectionLineWidthEmphasisIncrement,
       &PlotRenderAttribute::GetSelectionLineWidthEmphasisIncrement, 1, "incr >= 0"},
      {"emphasis", &PlotRenderAttribute::SetCurveEmphasisThickness,
       &PlotRenderAttribute::GetCurveEmphasisThickness, 2, "thick >= 0"},
      {"de-emphasis", &PlotRenderAttribute::SetCurveDeEmphasisThickness,
       &PlotRenderAttribute::GetCurveDeEmphasisThickness, 1, "thick >= 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two curve thickness setters report the same text, "thick >= 0". Without this reset the
    // report from the emphasis case would satisfy the de-emphasis case.
    diag::AssertSink::Reset();
    PlotRenderAttribute plot;
    (plot.*c.set)(-1);
    EXPECT_EQ(c.initial, (plot.*c.get)());
    EXPECT_TRUE(diag::AssertSink::Has(c.check));
    // Drops the report of the refused -1, so the count of 0 at the end of the loop body covers
    // just the accepted values 0 and 6.
    diag::AssertSink::Reset();
    (plot.*c.set)(0);
    EXPECT_EQ(0, (plot.*c.get)());
    (plot.*c.set)(6);
    EXPECT_EQ(6, (plot.*c.get)());
    EXPECT_EQ(0u, diag::AssertSink::Count());
  }
}

// Unlike the plot's thicknesses, zero is refused here along with negatives.
TEST_F(PlotWideAttributeTest, OverlayBorderWidthMustBeAboveZero) {
  OverlayRenderAttribute box;
  // 3 differs from the default width of 1, so a setter that fell back to the default on a refused
  // value would be caught.
  box.SetBorderLineWidth(3);
  EXPECT_EQ(0u, diag::AssertSink::Count());
  for (int refused : {0, -2}) {
    // Both refused values report the same condition, so the sink is emptied to make -2 earn its
    // own report after 0.
    diag::AssertSink::Reset();
    box.SetBorderLineWidth(refused);
    EXPECT_EQ(3, box.GetBorderLineWidth());
    EXPECT_TRUE(diag::AssertSink::Has("borderWidth > 0"));
  }
}

TEST_F(PlotWideAttributeTest, DefaultNoteWritesItsBoxThenItsFontThenWordWrap) {
  NoteRenderAttribute note;
  // The margin is checked on the object alone, since the saved block has no key for it.
  EXPECT_EQ(150, note.GetMargin());
  io::CBlock parent = Saved(note);
  EXPECT_EQ(SavedKeys(parent, L"NoteRenderAttribute"),
            (std::vector<std::wstring>{L"NoteOverlayAttrib", L"NoteFontAttrib", L"WordWrap"}));
  io::CBlock block = SubBlock(parent, L"NoteRenderAttribute");
  EXPECT_TRUE(Bool(block, L"WordWrap"));

  // The nesting has two levels: the note's own key, NoteOverlayAttrib, holds the block that the
  // overlay attribute writes under its class name. Both steps are needed to reach the values, and
  // the font below is stored in the same way.
  io::CBlock overlayItem = SubBlock(block, L"NoteOverlayAttrib");
  EXPECT_EQ(BlockKeys(overlayItem), (std::vector<std::wstring>{L"OverlayRenderAttribute"}));
  io::CBlock overlay = SubBlock(overlayItem, L"OverlayRenderAttribute");
  EXPECT_EQ(BlockKeys(overlay),
            (std::vector<std::wstring>{L"ShowBorder", L"BorderLineWidth", L"BorderColor",
                                       L"ShowBackground", L"BackgroundColor"}));
  EXPECT_TRUE(Bool(overlay, L"ShowBorder"));
  EXPECT_EQ(1, Int(overlay, L"BorderLineWidth"));
  EXPECT_EQ(0x00000000u, Color(overlay, L"BorderColor"));
  EXPECT_TRUE(Bool(overlay, L"ShowBackground"));
  EXPECT_EQ(0x0000FFFFu, Color(overlay, L"BackgroundColor"));

  io::CBlock fontItem = SubBlock(block, L"NoteFontAttrib");
  EXPECT_EQ(BlockKeys(fontItem), (std::vector<std::wstring>{L"FontAttribute"}));
  // Starts as Courier 20, so the Arial at 8 points checked below must have come from the block and
  // not from the object that reads it.
  FontAttribute font(AString(L"Courier"), 20);
  EXPECT_EQ(0, font.Read(fontItem));
  // The height is compared through the same points-to-pixels conversion, so no pixel number is
  // fixed in the test.
  EXPECT_EQ(FontAttribute::PtsToPixels(8), font.GetLogFont().lfHeight);
  EXPECT_EQ(400, font.GetLogFont().lfWeight);
  EXPECT_EQ(AString(L"Arial"), GetFaceName(font.GetLogFont()));
}

TEST_F(PlotWideAttributeTest, DefaultHeaderFontsAndPolarGrids) {
  HeaderRenderAttribute header;
  // Holds a reference to a font inside `header`, so `header` must outlive the loop.
  struct Case {
    const FontAttribute& font;
    int points;
  };
  for (const Case& c :
       {Case{header.GetTitleFontAttribute(), 14}, Case{header.GetSubtitleFontAttribute(), 10}}) {
    EXPECT_EQ(FontAttribute::PtsToPixels(c.points), c.font.GetLogFont().lfHeight);
    EXPECT_EQ(400, c.font.GetLogFont().lfWeight);
    EXPECT_EQ(AString(L"Arial"), GetFaceName(c.font.GetLogFont()));
    EXPECT_EQ(0x00000000u, c.font.GetColor());
  }
  EXPECT_EQ(SavedKeys(Saved(header), L"HeaderRenderAttribute"),
            (std::vector<std::wstring>{L"TitleFont", L"SubtitleFont"}));

  PolarPlotRenderAttribute polar;
  EXPECT_TRUE(polar.GetShowCircleGrid());
  EXPECT_TRUE(polar.GetShowAngleGrid());
  EXPECT_TRUE(polar.GetShowImpedanceGrid());
  // Of the four grids this one starts hidden, so it is the flag that would expose a shared default
  // of true.
  EXPECT_FALSE(polar.GetShowAdmittanceGrid());
  EXPECT_EQ(SavedKeys(Saved(polar), L"PolarPlotRenderAttribute"),
            (std::vector<std::wstring>{L"ShowCircleGrid", L"ShowAngleGrid", L"ShowImpedanceGrid",
                                       L"ShowAdmittanceGrid"}));
}

// Both embedded attributes are looked up before either reads: a lost sub-block costs only its
// own attribute, whichever of the two it is.
TEST_F(PlotWideAttributeTest, HeaderAndNoteReadTheSubBlockThatIsLeft) {
  HeaderRenderAttribute header;
  // Red for the title and green for the subtitle. Both differ from the default black and from each
  // other, so a lost value and a swapped one can be told apart.
  header.GetTitleFontAttributeForEdit().SetColor(0x000000FF);
  header.GetSubtitleFontAttributeForEdit().SetColor(0x0000FF00);
  const io::CBlock saved = Saved(header);
  {
    HeaderRenderAttribute back;
    // The code reports the missing block even though the subtitle was read; a caller must not take
    // kReadNotFound to mean that nothing was loaded.
    EXPECT_EQ(io::kReadNotFound, back.Read(Without(saved, L"HeaderRenderAttribute", L"TitleFont")));
    EXPECT_EQ(0x00000000u, back.GetTitleFontAttribute().GetColor());
    EXPECT_EQ(0x0000FF00u, back.GetSubtitleFontAttribute().GetColor());
  }
  {
    // A new object, because the one above already has a green subtitle and could not show that the
    // subtitle stayed at its default.
    HeaderRenderAttribute back;
    EXPECT_EQ(io::kReadNotFound,
              back.Read(Without(saved, L"HeaderRenderAttribute", L"SubtitleFont")));
    EXPECT_EQ(0x000000FFu, back.GetTitleFontAttribute().GetColor());
    EXPECT_EQ(0x00000000u, back.GetSubtitleFontAttribute().GetColor());
  }

  NoteRenderAttribute note;
  // 5 stands apart from the default width of 1, which is what must remain when the box's block is
  // missing.
  note.GetOverlayAttributeForEdit().SetBorderLineWidth(5);
  note.GetFontAttributeForEdit().SetColor(0x00123456);
  const io::CBlock savedNote = Saved(note);
  NoteRenderAttribute back;
  EXPECT_EQ(io::kReadNotFound,
            back.Read(Without(savedNote, L"NoteRenderAttribute", L"NoteOverlayAttrib")));
  EXPECT_EQ(1, back.GetOverlayAttribute().GetBorderLineWidth());
  EXPECT_EQ(0x00123456u, back.GetFontAttribute().GetColor());
  EXPECT_TRUE(back.GetWordWrap());
}

TEST_F(PlotWideAttributeTest, NoteCopiesTakeTheBoxFontAndWordWrap) {
  // Word wrap has no setter; a saved block is the only way to clear it.
  io::CBlock parent = Without(Saved(NoteRenderAttribute()), L"NoteRenderAttribute", L"WordWrap");
  // WordWrap was dropped before it is written again as false, so the block holds the key once
  // whatever a write does with an existing item.
  io::CBlock inner = SubBlock(parent, L"NoteRenderAttribute");
  bool wrap = false;
  io::DoDataExchange(inner, false, L"WordWrap", wrap);
  io::CBlock unwrapped(L"Parent");
  unwrapped << inner;
  NoteRenderAttribute source;
  // Asserted, not just expected: if the source still wrapped, the copies below would prove nothing
  // about this flag.
  ASSERT_EQ(0, source.Read(unwrapped));
  ASSERT_FALSE(source.GetWordWrap());
  source.GetOverlayAttributeForEdit().SetShowBorder(false);
  source.GetFontAttributeForEdit().SetColor(0x00ABCDEF);

  NoteRenderAttribute copy(source);
  NoteRenderAttribute assigned;
  assigned = source;
  for (const NoteRenderAttribute* n : {&copy, &assigned}) {
    EXPECT_FALSE(n->GetWordWrap());
    EXPECT_FALSE(n->GetOverlayAttribute().GetShowBorder());
    EXPECT_EQ(0x00ABCDEFu, n->GetFontAttribute().GetColor());
  }
}

TEST_F(PlotWideAttributeTest, LegendThatShowsNoNamePartIsInvalid) {
  // Runs through the eight combinations of the three flags. For example, 5 shows the trace name
  // and the variation key but not the solution name, and is valid; 0 shows none of them and is the
  // one invalid case.
  for (int bits = 0; bits < 8; ++bits) {
    LegendRenderAttribute legend;
    legend.SetShowTraceName(bits & 1);
    legend.SetShowSolutionName(bits & 2);
    legend.SetShowVariationKey(bits & 4);
    EXPECT_EQ(bits != 0, legend.IsValid()) << bits;
  }
  // An invalid legend is told by the return value alone; asking posts no message.
  EXPECT_EQ(0u, GetRecordingMessageManager().GetNumMessages());
}

TEST_F(PlotWideAttributeTest, DefaultLegendHasLightGreyGridAndSavesItsTableFirst) {
  LegendRenderAttribute legend;
  // Each channel is 0xC0, or 192, so the byte order of the colour does not matter here.
  EXPECT_EQ(0x00C0C0C0u, legend.GetTableAttribute().GetGridLineColor());
  EXPECT_EQ(DM_NONE, legend.GetDockMode());
  // Set before saving so that the text checked below belongs to a mode other than the default
  // DM_NONE.
  legend.SetDockMode(DM_RIGHT);
  io::CBlock parent = Saved(legend);
  EXPECT_EQ(SavedKeys(parent, L"LegendRenderAttribute"),
            (std::vector<std::wstring>{L"LegendTableAttrib", L"ShowTraceName", L"ShowSolutionName",
                                       L"ShowVariationKey", L"DockMode"}));
  io::CBlock block = SubBlock(parent, L"LegendRenderAttribute");
  AString mode;
  // The mode is stored as its display name and not as the enum's number, so changing that text
  // changes the saved format.
  EXPECT_EQ(0, io::DoDataExchange(block, true, L"DockMode", mode));
  EXPECT_EQ(AString(L"Dock Right"), mode);
}

// A dock mode missing from an older block reads as none; a name the table does not hold (a
// damaged file) keeps the legend's mode, said with 45181 naming the key.
TEST_F(PlotWideAttributeTest, LegendDockModeReadsAsNoneWhenMissingAndKeepsItsModeWhenUnknown) {
  LegendRenderAttribute saved;
  saved.SetDockMode(DM_LEFT);
  const io::CBlock parent = Saved(saved);

  LegendRenderAttribute back;
  // Leaves `back` docked left, which the next step relies on: DM_NONE after a block without the
  // key is then a real reset and not an untouched default.
  EXPECT_EQ(0, back.Read(parent));
  EXPECT_EQ(DM_LEFT, back.GetDockMode());

  EXPECT_EQ(io::kReadNotFound, back.Read(Without(parent, L"LegendRenderAttribute", L"DockMode")));
  EXPECT_EQ(DM_NONE, back.GetDockMode());

  // Right is neither the default nor the mode in the saved block, so finding it afterwards shows
  // that the object's own mode was kept.
  back.SetDockMode(DM_RIGHT);
  io::CBlock inner =
      SubBlock(Without(parent, L"LegendRenderAttribute", L"DockMode"), L"LegendRenderAttribute");
  AString sideways(L"Dock Sideways");
  io::DoDataExchange(inner, false, L"DockMode", sideways);
  io::CBlock unknown(L"Parent");
  unknown << inner;
  // The list of message IDs is compared as a whole below, so messages from the earlier reads must
  // not be in it.
  GetRecordingMessageManager().Clear();
  // An item that is present but unusable gives a different code from a missing one, and the mode
  // is treated differently too: kept here, set to none there.
  EXPECT_EQ(io::kReadNotTaken, back.Read(unknown));
  EXPECT_EQ(DM_RIGHT, back.GetDockMode());
  const MessageManager& messages = GetRecordingMessageManager();
  // Asserted because the next line indexes the first message, which must exist.
  ASSERT_EQ(std::vector<int>{45181}, messages.GetMessageIDs());
  EXPECT_EQ(AString(L"DockMode"), messages.GetPostedMessage(0).GetArgs()[0]);
}

}  // namespace
