// Curve render and Cartesian curve attributes: defaults, validity, symbols and saved blocks.
#include "AttributeTestFixture.h"
#include "kxcore/io/DataExchange.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveRenderAttribute.h"

namespace {

using CurveRenderAttributeTest = AttributeTest;

TEST_F(CurveRenderAttributeTest, FreshAttributeHasTheDefaults) {
  CurveRenderAttribute curve;
  const LineRenderAttribute& line = curve.GetLineRenderAttrib();
  EXPECT_EQ(LINESTYLE_SOLID, line.GetStyle());
  EXPECT_EQ(1u, line.GetWidth());
  // The red part sits in the lowest byte, so this is pure blue, while the symbol colour 0x000000FF
  // below is pure red.
  EXPECT_EQ(0x00FF0000u, line.GetColor());
  EXPECT_EQ(TRACE_CONTINUOUS, curve.GetTraceType());
  EXPECT_EQ(SYMBOL_BOX, curve.GetCurveSymbol());
  EXPECT_EQ(0x000000FFu, curve.GetSymbolColor());
  EXPECT_FALSE(curve.GetShowcurveSymbols());
  EXPECT_EQ(15, curve.GetCurveSymbolFrequency());
  EXPECT_FALSE(curve.ShowArrows());
  EXPECT_TRUE(curve.IsValid());
  EXPECT_TRUE(PostedIDs().empty());

  io::CBlock block(L"Parent");
  curve.DoDataExchange(block, false);
  io::CBlock saved = Sub(block, L"CurveRenderAttribute");
  // Pins the names and the order of the saved items; renaming or moving one changes the saved
  // format.
  EXPECT_EQ((std::vector<std::wstring>{L"LineRenderAttribute", L"TraceType", L"SymbolType",
                                       L"SymbolColor", L"ShowSymbols", L"SymbolFrequency",
                                       L"ShowArrows"}),
            ItemNames(saved));
  AString text;
  // With true the call reads from the block into text. The trace type is saved as a word, not as
  // its enum number.
  io::DoDataExchange(saved, true, L"TraceType", text);
  EXPECT_EQ(AString(L"Continuous"), text);
}

TEST_F(CurveRenderAttributeTest, ASymbolFrequencyOutsideItsRangeIsNeverStored) {
  CurveRenderAttribute curve;
  // Storing 1 first makes the refusals visible: after 0 and 100001 are turned down, the value must
  // still be 1 and not the default of 15.
  EXPECT_TRUE(curve.SetCurveSymbolFrequency(1));
  EXPECT_FALSE(curve.SetCurveSymbolFrequency(0));
  EXPECT_FALSE(curve.SetCurveSymbolFrequency(100001));
  EXPECT_EQ(1, curve.GetCurveSymbolFrequency());
  EXPECT_TRUE(curve.IsValid());
  // The doors post the range's message; the setter posts nothing.
  EXPECT_TRUE(PostedIDs().empty());
}

// A saved "None" is replaced by the box symbol while reading. That is no read error: the result is
// 0, the remaining items are still read, and one message of severity 0 tells the user.
TEST_F(CurveRenderAttributeTest, SavedSymbolNoneReadsAsBoxAndPosts45132) {
  CurveRenderAttribute saved;
  saved.SetCurveSymbol(SYMBOL_CIRCLE);
  saved.SetCurveSymbolFrequency(4);
  io::CBlock block(L"Parent");
  saved.DoDataExchange(block, false);
  // Replace the saved symbol with "None".
  io::CBlock curveBlock = Sub(block, L"CurveRenderAttribute");
  io::CBlock edited(L"CurveRenderAttribute");
  // Rebuilds the block item by item so that the replacement keeps its place in the order; the
  // other items are cloned unchanged.
  for (const auto& item : curveBlock) {
    if (item->GetName() == AString(L"SymbolType")) {
      AString none(L"None");
      io::DoDataExchange(edited, false, L"SymbolType", none);
    } else {
      edited.Add(item->Clone());
    }
  }
  io::CBlock parent(L"Parent");
  parent << edited;

  CurveRenderAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(SYMBOL_BOX, read.GetCurveSymbol());
  // 4 differs from the default of 15, so it shows that the items after the replaced symbol were
  // read as well.
  EXPECT_EQ(4, read.GetCurveSymbolFrequency());
  // An ASSERT, because the next line dereferences the last message and needs one to have been
  // posted.
  ASSERT_EQ(std::vector<int>{45132}, PostedIDs());
  EXPECT_EQ(0, GetRecordingMessageManager().GetLastMessage()->GetSeverity());
}

TEST_F(CurveRenderAttributeTest, SymbolRGBColorUsesTheLowByteOfEachPart) {
  CurveRenderAttribute curve;
  short r = 0x12, g = 0x34, b = 0x56;
  curve.SetSymbolRGBColor(r, g, b);
  // Red goes in the low byte, green in the next and blue in the third: 0x12, 0x34 and 0x56 combine
  // to 0x563412.
  EXPECT_EQ(0x00563412u, curve.GetSymbolColor());
  short r2 = 0, g2 = 0, b2 = 0;
  curve.GetSymbolRGBColor(r2, g2, b2);
  EXPECT_EQ(0x12, r2);
  EXPECT_EQ(0x34, g2);
  EXPECT_EQ(0x56, b2);
  // Only 0xFF of 0x1FF may be kept. Without the mask, the extra bit would spill into green and
  // turn 0x34 into 0x35.
  short big = 0x1FF;
  curve.SetSymbolRGBColor(big, g, b);
  EXPECT_EQ(0x005634FFu, curve.GetSymbolColor());
}

// Unlike reading a saved "None", the setter does not substitute the box: it asserts and stores the
// value as given.
TEST_F(CurveRenderAttributeTest, SettingSymbolNoneIsReportedAndStored) {
  CurveRenderAttribute curve;
  curve.SetCurveSymbol(SYMBOL_NONE);
  EXPECT_EQ(SYMBOL_NONE, curve.GetCurveSymbol());
  EXPECT_TRUE(diag::AssertSink::Has("sym != SYMBOL_NONE"));
}

using CurveCartesianAttributeTest = AttributeTest;

TEST_F(CurveCartesianAttributeTest, PlotsOnY1AndSavesTheAxisByName) {
  CurveCartesianAttribute cart;
  EXPECT_EQ(rep::kY1Axis, cart.GetYAxis());
  io::CBlock block(L"Parent");
  cart.DoDataExchange(block, false);
  AString text;
  io::CBlock saved = Sub(block, L"CurveCartesianAttribute");
  io::DoDataExchange(saved, true, L"YAxis", text);
  EXPECT_EQ(AString(L"Y1"), text);

  struct Case {
    rep::YAxis axis;
    const wchar_t* name;
  };
  // None of these is the default Y1, so a matching axis after the read must have come from the
  // block. The unknown axis and X survive the round trip too.
  for (Case c :
       {Case{rep::kUnknownAxis, L"Unknown"}, Case{rep::kXAxis, L"X"}, Case{rep::kY4Axis, L"Y4"}}) {
    CurveCartesianAttribute one;
    one.SetYAxis(c.axis);
    io::CBlock b(L"Parent");
    one.DoDataExchange(b, false);
    io::CBlock s = Sub(b, L"CurveCartesianAttribute");
    io::DoDataExchange(s, true, L"YAxis", text);
    EXPECT_EQ(AString(c.name), text);
    CurveCartesianAttribute back;
    back.DoDataExchange(b, true);
    EXPECT_EQ(c.axis, back.GetYAxis());
  }
}

}  // namespace
