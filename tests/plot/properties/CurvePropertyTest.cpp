// The curve's property server: which rows each trace type lists, how the symbol's two rows
// combine, what each row stores, and the rows it refuses.
#include <gtest/gtest.h>

#include <algorithm>

#include "PropertyTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "properties/CCurveProperty.h"

namespace {

// Adds curves to the fixture's plot and drives their property servers through one tab. The tests
// list rows, apply typed or hand-made rows, and then read the curve's attribute to see what was
// stored. The row list follows the trace type and the trace type menu follows the owner's plot
// type, so both are asked for again after a change. Refused input is checked through the unchanged
// attribute together with the message manager or the assert sink.
constexpr int kAttributes = 45101;

class CurvePropertyTest : public PropertyTest {
 protected:
  // Asks the server for a new list on each call and compares whole names, so "Symbol" would not
  // match "Symbol Style".
  bool Lists(CPlotPropertyServer& server, const wchar_t* name) {
    const std::vector<AString> names = Names(*List(server, kAttributes));
    return std::find(names.begin(), names.end(), AString(name)) != names.end();
  }
};

// Both name lists may be partial: a row in neither of them goes unchecked for that trace type.
struct RowsCase {
  TraceType type;
  std::vector<const wchar_t*> listed;
  std::vector<const wchar_t*> absent;
};

TEST_F(CurvePropertyTest, TheTraceTypeDecidesTheRows) {
  const std::vector<RowsCase> cases = {
      {TRACE_CONTINUOUS,
       {L"Name", L"Color", L"Line Style", L"Line Width", L"Trace Type", L"Show Symbol",
        L"Symbol Frequency", L"Symbol Style", L"Fill Symbol", L"Symbol Color", L"Show Arrows"},
       {}},
      {TRACE_DISCRETE,
       {L"Show Symbol", L"Symbol Frequency", L"Symbol Style", L"Fill Symbol", L"Symbol Color"},
       {L"Line Style", L"Line Width", L"Show Arrows"}},
      {TRACE_BAR_ZERO,
       {L"Name", L"Color", L"Trace Type"},
       {L"Line Style", L"Line Width", L"Show Symbol", L"Symbol Style", L"Fill Symbol"}},
      {TRACE_BAR_INFINITY,
       {L"Trace Type"},
       {L"Line Style", L"Line Width", L"Show Symbol", L"Symbol Style", L"Fill Symbol"}},
      {TRACE_HISTOGRAM,
       {L"Trace Type"},
       {L"Line Style", L"Line Width", L"Show Symbol", L"Symbol Style", L"Fill Symbol"}},
      {TRACE_CIRC_DATA,
       {L"Line Style", L"Line Width", L"Show Symbol", L"Symbol Style", L"Fill Symbol"},
       {L"Symbol Frequency", L"Symbol Color", L"Show Arrows"}},
      {TRACE_STICK_ZERO,
       {L"Line Style", L"Line Width"},
       {L"Show Symbol", L"Symbol Style", L"Show Arrows"}},
  };
  // The counter gives each added curve its own trace number, so a case does not reuse the curve of
  // the one before.
  long trace = 1;
  for (const RowsCase& c : cases) {
    CPlotPropertyServer& server = ServerOf(AddCurve(trace++, c.type));
    for (const wchar_t* name : c.listed)
      EXPECT_TRUE(Lists(server, name)) << c.type << " lists " << AString(name).ToUtf8();
    for (const wchar_t* name : c.absent)
      EXPECT_FALSE(Lists(server, name)) << c.type << " lists no " << AString(name).ToUtf8();
  }
  // A continuous curve lists its rows in the order of the table.
  CPlotPropertyServer& continuous = ServerOf(AddCurve(trace++));
  // Comparing the whole vector checks the order and also that no further row is listed, which the
  // membership checks above cannot show.
  EXPECT_EQ(Names(*List(continuous, kAttributes)),
            (std::vector<AString>{L"Name", L"Color", L"Line Style", L"Line Width", L"Trace Type",
                                  L"Show Symbol", L"Symbol Frequency", L"Symbol Style",
                                  L"Fill Symbol", L"Symbol Color", L"Show Arrows"}));
  // Another tab gets nothing.
  EXPECT_EQ(List(continuous, 45107)->size(), 0u);
}

TEST_F(CurvePropertyTest, ANyquistOwnerOffersThreeTraceTypes) {
  CPlotPropertyServer& server = ServerOf(AddCurve(1));
  // The list stays in a local variable because FindProp returns a pointer into it; the choices are
  // copied out before the list is destroyed.
  auto menuOf = [&] {
    const auto list = List(server, kAttributes);
    return dynamic_cast<const MenuProp*>(list->FindProp(L"Trace Type"))->GetChoices();
  };
  EXPECT_EQ(menuOf().size(), 10u);
  m_owner.m_plotType = 23;
  // The curve and its server are the same as before. Changing the owner's plot type is enough to
  // cut the ten choices to three, so the menu must be built from the owner at listing time.
  EXPECT_EQ(menuOf(), (std::vector<AString>{L"Continuous", L"Discrete", L"Stick Zero"}));
}

TEST_F(CurvePropertyTest, TheSymbolIsAShapeAndAFill) {
  CurveDrawing& curve = AddCurve(1);
  CPlotPropertyServer& server = ServerOf(curve);
  // One stored symbol value feeds two rows: the hollow circle shows as shape "Circle" with fill
  // "false". Setting the fill to "true" must keep the shape and store SYMBOL_CIRCLE.
  Attribute(curve).SetCurveSymbol(SYMBOL_HOLLOW_CIRCLE);
  EXPECT_EQ(Value(server, kAttributes, L"Symbol Style"), L"Circle");
  EXPECT_EQ(Value(server, kAttributes, L"Fill Symbol"), L"false");
  EXPECT_TRUE(Apply(server, kAttributes, {{L"Fill Symbol", L"true"}}));
  EXPECT_EQ(Attribute(curve).GetCurveSymbol(), SYMBOL_CIRCLE);

  // Both rows in one batch give their combination, in either order.
  for (const Rows& batch :
       {Rows{{L"Symbol Style", L"VerticalUpTriangle"}, {L"Fill Symbol", L"false"}},
        Rows{{L"Fill Symbol", L"false"}, {L"Symbol Style", L"VerticalUpTriangle"}}}) {
    // Starting again from the box, a different shape, makes the second batch prove its own result
    // instead of finding the first one's.
    Attribute(curve).SetCurveSymbol(SYMBOL_BOX);
    EXPECT_TRUE(Apply(server, kAttributes, batch));
    EXPECT_EQ(Attribute(curve).GetCurveSymbol(), SYMBOL_HOLLOW_VERTICAL_UP_TRIANGLE);
  }

  // No symbol lists the first shape, after a check.
  Attribute(curve).SetCurveSymbol(SYMBOL_NONE);
  EXPECT_EQ(Value(server, kAttributes, L"Symbol Style"), L"Box");
  EXPECT_GT(diag::AssertSink::Count(), 0u);
}

TEST_F(CurvePropertyTest, RowsStoreWhatTheyShow) {
  CurveDrawing& curve = AddCurve(1);
  CPlotPropertyServer& server = ServerOf(curve);
  // All seven rows travel in one batch, so this also shows that storing one row does not undo
  // another. The values differ from each other, 3 for the width and 15 for the frequency, so a
  // mix-up would show.
  EXPECT_TRUE(Apply(server, kAttributes,
                    {{L"Color", L"0x00008000"},
                     {L"Line Style", L"LongDash"},
                     {L"Line Width", L"3"},
                     {L"Symbol Frequency", L"15"},
                     {L"Symbol Color", L"0x00123456"},
                     {L"Show Symbol", L"true"},
                     {L"Show Arrows", L"true"}}));
  const CurveRenderAttribute& a = Attribute(curve);
  EXPECT_EQ(a.GetLineRenderAttrib().GetColor(), 0x00008000u);
  EXPECT_EQ(a.GetLineRenderAttrib().GetStyle(), LINESTYLE_LONGDASH);
  EXPECT_EQ(a.GetLineRenderAttrib().GetWidth(), 3u);
  EXPECT_EQ(a.GetCurveSymbolFrequency(), 15);
  EXPECT_EQ(a.GetSymbolColor(), 0x00123456u);
  EXPECT_TRUE(a.GetShowcurveSymbols());
  EXPECT_TRUE(a.ShowArrows());
  // "Stick Zero" is trace type 4, not the menu's position 2.
  EXPECT_TRUE(Apply(server, kAttributes, {{L"Trace Type", L"Stick Zero"}}));
  EXPECT_EQ(Attribute(curve).GetTraceType(), TRACE_STICK_ZERO);
}

TEST_F(CurvePropertyTest, AFrequencyOfZeroIsRefusedAndTheOldOneKept) {
  CurveDrawing& curve = AddCurve(1);
  Attribute(curve).SetCurveSymbolFrequency(7);
  // Messages from setting up the curve are dropped here, because the last check expects exactly
  // one message in total.
  GetRecordingMessageManager().Clear();
  Apply(ServerOf(curve), kAttributes, {{L"Symbol Frequency", L"0"}});
  EXPECT_EQ(Attribute(curve).GetCurveSymbolFrequency(), 7);
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45133});
}

TEST_F(CurvePropertyTest, ALineNarrowerThanOnePixelIsNotTaken) {
  CurveDrawing& curve = AddCurve(1);
  // Zero and a negative number lie below one pixel, while 1e12 is a valid number but larger than a
  // 32-bit integer can hold (about 4.29e9), so it has to be refused before any conversion.
  for (const wchar_t* width : {L"0", L"-2", L"1e12"}) {
    Apply(ServerOf(curve), kAttributes, {{L"Line Width", width}});
    EXPECT_EQ(Attribute(curve).GetLineRenderAttrib().GetWidth(), 1u) << AString(width).ToUtf8();
  }
  // A bad width is ordinary user input and must not trip a check, unlike the rows of the wrong
  // class in the next test.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(CurvePropertyTest, RowsOfTheWrongKindAreReportedAndSkipped) {
  CurveDrawing& curve = AddCurve(1);
  const COLORREF color = Attribute(curve).GetLineRenderAttrib().GetColor();
  // The first three rows carry a name the server knows but the wrong property class: a number for
  // the colour, checkboxes for the menu and the frequency. The arrows row is a proper checkbox.
  NumberProp number(L"Color", 5, false, Units::knone, MakePropFlags(256));
  CheckboxProp menu(L"Trace Type", true, MakePropFlags(256));
  CheckboxProp frequency(L"Symbol Frequency", true, MakePropFlags(256));
  CheckboxProp arrows(L"Show Arrows", true, MakePropFlags(256));
  PropChanges changes = {{&number, PropChange::kValueChanged},
                         {&menu, PropChange::kValueChanged},
                         {&frequency, PropChange::kValueChanged},
                         {&arrows, PropChange::kValueChanged}};
  // The result is true because the arrows row is good. It stands last in the batch, so its being
  // stored shows that the three bad rows are skipped one by one and do not end the batch.
  EXPECT_TRUE(ServerOf(curve).ApplyPropChanges(changes, m_command.get(), kAttributes));
  EXPECT_TRUE(diag::AssertSink::Has("cp"));
  EXPECT_TRUE(diag::AssertSink::Has("mp"));
  EXPECT_TRUE(diag::AssertSink::Has("np"));
  EXPECT_EQ(Attribute(curve).GetLineRenderAttrib().GetColor(), color);
  EXPECT_TRUE(Attribute(curve).ShowArrows());
}

TEST_F(CurvePropertyTest, TheServerIsNamedAfterTheOwnerAndTheDrawing) {
  CurveDrawing& curve = AddCurve(1);
  EXPECT_EQ(ServerOf(curve).GetDisplayName(), AString(L"Plot1:") + curve.GetName());
  EXPECT_EQ(Value(ServerOf(curve), kAttributes, L"Name"), curve.GetName());
  EXPECT_NE(dynamic_cast<CCurveProperty*>(curve.GetPropertyServer()), nullptr);
}

}  // namespace
