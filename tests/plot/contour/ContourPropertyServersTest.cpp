// The property servers of contour plots: a contour trace's "Contour" tab (colour map and levels)
// and "Mask" tab, its contour lines' "Attributes" tab, what each edit stores and records, the
// edits the settings refuse, and the scale values editor's button.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "PropertyTestFixture.h"
#include "contour/CContourMediator.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/IMessageManager.h"
#include "kxface/prop/ButtonProp.h"
#include "kxvolplot/dialogs/ScaleValuesEditor.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/BasePlotDrawing.h"
#include "plot/CContourAttribute.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/EyeMaskDefinition.h"
#include "properties/CContourProperty.h"
#include "properties/ScaleValuesEditBtnClient.h"

namespace {

constexpr int kContourTab = CContourProperty::kContourTab;
// Goes with the server from Curve(), as kContourTab goes with the one from Contour().
constexpr int kAttributesTab = 45101;

// Gives each test a new plot document holding one contour trace, and two property servers on it:
// Contour() for the trace's colour map, levels and mask, Curve() for the drawn lines. Tests apply
// rows through a server, then read the result back through Settings() or the document's attribute
// server.
class ContourPropertyServersTest : public PropertyTest {
 protected:
  void SetUp() override {
    PropertyTest::SetUp();
    // The old command goes before the document is replaced, and a new one is made only once
    // InitPlot has succeeded.
    m_command.reset();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 640, 480);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 7, "C", nullptr, &size));
    m_command = NewCommand();
    m_owner.AddTrace(1, L"Gain");
    std::vector<double> values;
    // Twenty values, X running fastest, z = i * j: the row j = 2 is 2, 4, 6, 8, 10, and the whole
    // grid spans 1 to 20.
    for (int j = 1; j <= 4; ++j)
      for (int i = 1; i <= 5; ++i) values.push_back(i * j);
    m_source = m_doc->AddContourGraph(L"", L"y", L"z", {1, 2, 3, 4, 5}, {1, 2, 3, 4}, values,
                                      Units::knone, rep::kY1Axis, Units::knone, TRACE_CONTINUOUS,
                                      1e300, -1e300, 0, 9, 1, 1, true, nullptr);
    // A fatal assertion, since both server look-ups below depend on this id.
    ASSERT_GT(m_source, 0);
  }
  // Walks from the document to its display type manager, then to the mediator, which hands out the
  // server for m_source. The reference casts throw on a wrong type; the pointer cast gives null
  // instead, so the current mediator must be a CContourMediator.
  CPlotPropertyServer& Contour() {
    auto& manager = dynamic_cast<BaseDisplayTypeManager&>(*m_doc->GetDisplayTypeManager());
    const auto* mediator = dynamic_cast<const CContourMediator*>(manager.GetCurveMediator());
    return dynamic_cast<CPlotPropertyServer&>(*mediator->GetContourProperty(m_source));
  }
  // Takes the first drawing of the source, so the document must have at least one for m_source.
  CPlotPropertyServer& Curve() {
    std::list<IPlotDrawing*> drawings;
    m_doc->GetDrawingsForEdit(m_source, drawings);
    return ServerOf(dynamic_cast<BasePlotDrawing&>(*drawings.front()));
  }
  // Looked up under 1, the number the trace was added with, not under m_source. The result is a
  // reference into the document's attributes, so a test that needs the state before an edit must
  // copy it.
  const CContourAttribute& Settings() {
    const CContourAttribute* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribute(&attribute, 1);
    return *attribute;
  }
  // The row must exist, as the result of the search is used unchecked. A name that occurs twice,
  // such as "Scaling", has to be reached by index instead.
  static unsigned Flags(const PropList& list, const wchar_t* name) {
    return list.FindProp(name)->GetFlags().GetRaw();
  }
  // The button row "Values" of the Contour tab, pressed with the editor answering as given.
  std::unique_ptr<Property> PressValues(const std::function<void(CScaleValuesDlg&)>& answer) {
    PropList all(1);
    Contour().GetProps(all, nullptr, kContourTab, true);
    // The list dies with this function, so the caller gets a clone of the row. The press acts on
    // that clone and nothing is applied to the document here.
    auto row = all.FindProp(L"Values")->Clone();
    auto& button = dynamic_cast<ButtonProp&>(*row);
    // Queued ahead of the click, because OnClickButton does not return until the dialog has been
    // answered. That also keeps the captured reference to answer valid while it is used.
    ModalDriver::QueueDialog(CScaleValuesDlg::kTemplateId, [&](CDialog& dialog) {
      answer(dynamic_cast<CScaleValuesDlg&>(dialog));
    });
    const bool changed = button.GetClient()->OnClickButton(button) != nullptr;
    // Nothing left over means the dialog really opened; an unused answer would otherwise go to a
    // later dialog.
    EXPECT_EQ(ModalDriver::PendingCount(), 0u);
    // A null client from the click means no change, and the caller sees it as a null row.
    return changed ? std::move(row) : nullptr;
  }

  // Id returned by AddContourGraph; greater than zero once SetUp has passed.
  long m_source = 0;
};

TEST_F(ContourPropertyServersTest, TheContourTabListsTheColourMapThenTheLevels) {
  std::vector<int> tabs;
  Contour().CollectTabTypes(tabs);
  EXPECT_EQ(tabs, std::vector<int>{kContourTab});
  AString title = m_owner.GetOwnerName();
  title += L": Plot ";
  title += m_owner.GetTraceName(1);
  EXPECT_EQ(Contour().GetDisplayName(), title);

  const auto list = List(Contour(), kContourTab);
  EXPECT_EQ(Names(*list), (std::vector<AString>{L"Colormap Type", L"Color", L"Spectrum", L"Scaling",
                                                L"Scale Type", L"Min", L"Max", L"Num. Contours",
                                                L"Values", L"Scaling"}));
  // Automatic levels: the limits and values do not apply now.
  for (const wchar_t* name : {L"Min", L"Max", L"Values"}) EXPECT_EQ(Flags(*list, name), 11u);
  EXPECT_EQ(Flags(*list, L"Num. Contours"), 256u);
  // Two rows are named "Scaling", at 3 and 9, so the last one is picked by position.
  EXPECT_EQ((*list)[9].GetFlags().GetRaw(), 256u);
  // A spectrum: its colour is read-only, the spectrum editable.
  EXPECT_EQ(Flags(*list, L"Color"), 8u);
  EXPECT_EQ(Flags(*list, L"Spectrum"), 256u);

  // The mask rows are listed ahead of the contour rows, though the tab is not shown.
  PropList all(1);
  // The five mask rows take 0 to 4, which puts the first contour row at 5.
  Contour().ListProps(all, nullptr, false);
  EXPECT_EQ(all[0].PropertyName(), AString(L"Import Mask..."));
  EXPECT_EQ(all[5].PropertyName(), AString(L"Colormap Type"));
}

TEST_F(ContourPropertyServersTest, AColourEditRecordsTheTraceAndALevelEditTheRescaleMark) {
  // Each edit gets a command of its own, so the rescale mark checked at the end can only come from
  // the level edit.
  auto colours = NewCommand();
  ASSERT_TRUE(Apply(Contour(), kContourTab, {{L"Colormap Type", L"Ramp"}}, colours.get()));
  EXPECT_EQ(Settings().GetColorMap().GetColorMapType(), 1);
  EXPECT_TRUE(Record(*colours)->IsSourceEdited(1, OwnerID()));
  EXPECT_EQ(Record(*colours)->HasContourColorKeyScaleChanged(), 0);
  // A ramp: the colour is the ramp's, the spectrum read-only.
  const auto list = List(Contour(), kContourTab);
  EXPECT_EQ(Flags(*list, L"Color"), 256u);
  EXPECT_EQ(Flags(*list, L"Spectrum"), 8u);
  // One "Color" row serves both map types. With the ramp active the new colour must land in the
  // ramp colour, and this saved value shows that the uniform colour was not overwritten.
  const COLORREF uniform = Settings().GetColorMap().GetUniformColor();
  ASSERT_TRUE(Apply(Contour(), kContourTab, {{L"Color", L"0x00123456"}}));
  EXPECT_EQ(Settings().GetColorMap().GetRampColor(), 0x00123456u);
  EXPECT_EQ(Settings().GetColorMap().GetUniformColor(), uniform);

  auto levels = NewCommand();
  ASSERT_TRUE(Apply(Contour(), kContourTab, {{L"Num. Contours", L"7"}}, levels.get()));
  EXPECT_EQ(Settings().GetScaling().GetNumDivisions(), 7u);
  EXPECT_EQ(Record(*levels)->HasContourColorKeyScaleChanged(), 1);
}

TEST_F(ContourPropertyServersTest, SettingsThatDoNotValidateAreDropped) {
  struct Case {
    PropertyTest::Rows rows;
    std::vector<int> posted;
  };
  const Case cases[] = {
      {{{L"Num. Contours", L"251"}}, {45144}},
      // A count is whole: a fraction is no count of contours.
      {{{L"Num. Contours", L"7.9"}}, {45144}},
      {{{L"Scale Type", L"User Limits"}, {L"Min", L"5"}, {L"Max", L"2"}}, {45143}},
      // Given values must number as many as the contours: refused without a message.
      {{{L"Scale Type", L"Specify Values"}, {L"Num. Contours", L"3"}}, {}},
  };
  for (const Case& c : cases) {
    // Without this, the ids posted by an earlier case would count towards the next one.
    GetRecordingMessageManager().Clear();
    // Has to be a copy: through a reference, the comparison below could end up comparing the
    // settings with themselves.
    const CContourAttribute before = Settings();
    EXPECT_FALSE(Apply(Contour(), kContourTab, c.rows));
    EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), c.posted);
    // The whole edit is dropped, not just the bad row: in the limits case the new scale type is
    // not kept either, though only Min 5 above Max 2 is wrong.
    EXPECT_TRUE(Settings().GetScaling() == before.GetScaling());
  }
}

TEST_F(ContourPropertyServersTest, MaskEditsChangeOnlyWhatDiffers) {
  // The mask tab is offered only for a trace that has a mask; the first test, without one, sees
  // the contour tab alone.
  m_owner.FindTrace(1)->hasMask = true;
  std::vector<int> tabs;
  Contour().CollectTabTypes(tabs);
  EXPECT_EQ(tabs, (std::vector<int>{kContourTab, CContourProperty::kMaskTab}));
  // Writing back the text just read is no change, so Apply answers false.
  const AString fill = Value(Contour(), CContourProperty::kMaskTab, L"Mask Fill Color");
  EXPECT_FALSE(Apply(Contour(), CContourProperty::kMaskTab, {{L"Mask Fill Color", fill}}));
  ASSERT_TRUE(Apply(Contour(), CContourProperty::kMaskTab,
                    {{L"Show Mask", L"false"}, {L"Mask Outline Color", L"0x00FF0000"}}));
  EXPECT_FALSE(Settings().GetMask().GetShowMask());
  EXPECT_EQ(Settings().GetMask().GetMaskOutlineColor(), 0x00FF0000u);
}

TEST_F(ContourPropertyServersTest, AnImportedMaskReplacesTheMaskThroughACopyOfTheRow) {
  m_owner.FindTrace(1)->hasMask = true;
  const auto list = List(Contour(), CContourProperty::kMaskTab);
  EXPECT_EQ(Names(*list), (std::vector<AString>{L"Import Mask...", L"Show Mask", L"Mask Fill Color",
                                                L"Mask Outline Color", L"Mask Trans"}));
  auto* row = dynamic_cast<const ButtonProp*>(list->FindProp(L"Import Mask..."));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetValueText(), AString(L"Import Mask..."));
  // The client as a read file leaves it: a triangle of its own.
  EyeMaskDefinition read;
  read.SetMaskPoints({{1e-10, 0.0}, {5e-10, 0.2}, {9e-10, 0.0}});
  ScriptArgInfo args;
  read.GetScriptArgInfo(args);
  // The client is filled in place, as reading a file would do, which needs write access to a row
  // the list hands out as const.
  ButtonProp& pressed = const_cast<ButtonProp&>(*row);
  ASSERT_TRUE(pressed.GetClient()->AssignFromScriptArguments(pressed, args));
  // The editor applies a copy of the pressed row.
  const std::unique_ptr<Property> copy = row->Clone();
  // Props holds plain pointers, so the copy must outlive the call.
  CPlotPropertyServer::Props props{copy.get()};
  CContourAttribute clone = Settings();
  // Applied to a local clone with no command, so the document's own settings stay out of it. The
  // points can only match if cloning the row carried the client's mask along.
  ASSERT_TRUE(dynamic_cast<CContourProperty&>(Contour()).ApplyToAttributeOfTabWithCommand(
      nullptr, clone, props, nullptr, OwnerID(), CContourProperty::kMaskTab));
  EXPECT_EQ(clone.GetMask().GetMaskDefinition().GetMaskPoints(), read.GetMaskPoints());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(ContourPropertyServersTest, TheCurveTabEditsTheLinesAndRefusesANarrowOne) {
  const auto list = List(Curve(), kAttributesTab);
  EXPECT_EQ(Names(*list), (std::vector<AString>{L"Name", L"Line Style", L"Line Width"}));
  EXPECT_EQ(Flags(*list, L"Name"), 8u);
  ASSERT_TRUE(Apply(Curve(), kAttributesTab, {{L"Line Style", L"Dash"}, {L"Line Width", L"3"}}));
  // The edit is made where the contour keeps its lines, in the place of the curve render
  // attribute it was made with; a second one under the contour's own class would be saved
  // beside it, and a load keeps only one of the two.
  const CurveRenderAttribute* curve = nullptr;
  // Asked for by the base class under m_source; the cast then shows that the stored object is the
  // contour's own kind.
  m_doc->GetDocAttribServer().GetAttribute(&curve, m_source);
  const auto* line = dynamic_cast<const CContourCurveRenderAttribute*>(curve);
  ASSERT_NE(line, nullptr);
  CContourCurveRenderAttribute* beside = nullptr;
  EXPECT_FALSE(m_doc->GetDocAttribServer().GetExplicitAttrib(&beside, m_source, 1));
  EXPECT_EQ(line->GetLineRenderAttrib().GetWidth(), 3u);
  EXPECT_EQ(line->GetLineRenderAttrib().GetStyle(), LINESTYLE_DASH);

  GetRecordingMessageManager().Clear();
  // A valid style sent with a refused width: the line must stay dashed and 3 wide, so neither row
  // may be applied alone.
  EXPECT_FALSE(Apply(Curve(), kAttributesTab, {{L"Line Style", L"Solid"}, {L"Line Width", L"0"}}));
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45133});
  EXPECT_EQ(line->GetLineRenderAttrib().GetWidth(), 3u);
  EXPECT_EQ(line->GetLineRenderAttrib().GetStyle(), LINESTYLE_DASH);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(ContourPropertyServersTest, TheValuesEditorKeepsTheListTheUserMade) {
  ScaleValuesEditBtnClient client({0.001, 0.002}, Units::knone);
  ButtonProp button(L"Values", nullptr, AString(), MakePropFlags(256));
  EXPECT_EQ(client.GetButtonText(button), AString(L"Edit..."));
  ScriptArgInfo args;
  client.GetScriptArguments(button, args);
  // Starts empty, so the values compared below can only have come through the script arguments.
  ScaleValuesEditBtnClient read({}, Units::knone);
  ASSERT_TRUE(read.AssignFromScriptArguments(button, args));
  EXPECT_EQ(read.GetScaleValues(), client.GetScaleValues());
  ASSERT_NE(args.GetElementByName(L"Units"), nullptr);

  const std::vector<double> levels = [&] {
    // GetUserLevels is called on a copy, which leaves the stored settings out of reach of the
    // call.
    CAxisScalingSettings copy = Settings().GetScaling();
    return copy.GetUserLevels();
  }();
  // Two more values than shown: all are kept.
  std::vector<double> longer = levels;
  longer.push_back(100);
  longer.push_back(200);
  auto row = PressValues([&](CScaleValuesDlg& dialog) {
    EXPECT_EQ(dialog.GetValues(), levels);
    dialog.SetValues(longer);
    dialog.PressOK();
  });
  ASSERT_NE(row, nullptr);
  auto* edited =
      dynamic_cast<ScaleValuesEditBtnClient*>(dynamic_cast<ButtonProp&>(*row).GetClient());
  EXPECT_EQ(edited->GetScaleValues(), longer);
  // Fewer values: only those.
  row = PressValues([&](CScaleValuesDlg& dialog) {
    dialog.SetValues({1.5, 2.5});
    dialog.PressOK();
  });
  ASSERT_NE(row, nullptr);
  // The assignment to row destroyed the row that edited was taken from, so the client has to be
  // fetched again.
  edited = dynamic_cast<ScaleValuesEditBtnClient*>(dynamic_cast<ButtonProp&>(*row).GetClient());
  EXPECT_EQ(edited->GetScaleValues(), (std::vector<double>{1.5, 2.5}));

  // Cancel: no client, the values bit for bit as they were.
  ScaleValuesEditBtnClient kept({0.1 + 0.2, 1.0 / 3.0}, static_cast<Units::FullUnitType>(3));
  ModalDriver::QueueDialog(CScaleValuesDlg::kTemplateId,
                           [](CDialog& dialog) { dialog.PressCancel(); });
  EXPECT_EQ(kept.OnClickButton(button), nullptr);
  // Compared as bits because 0.1 + 0.2 is 0.30000000000000004: a trip through the shorter text 0.3
  // would change the last bit, and a comparison with a tolerance would miss it.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(kept.GetScaleValues()[0]),
            std::bit_cast<std::uint64_t>(0.1 + 0.2));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(kept.GetScaleValues()[1]),
            std::bit_cast<std::uint64_t>(1.0 / 3.0));

  // Given values applied from the editor, as many as the contours.
  row = PressValues([&](CScaleValuesDlg& dialog) {
    std::vector<double> same = levels;
    // Only the last value changes, so the count still equals the number of contours, which the
    // settings need to be valid.
    same.back() = 40;
    dialog.SetValues(same);
    dialog.PressOK();
  });
  ASSERT_NE(row, nullptr);
  CPlotPropertyServer::Props props{row.get()};
  CContourAttribute clone = Settings();
  // Set before the row is applied, since the values count only for this scale type and the props
  // carry no "Scale Type" row.
  clone.GetScalingForEdit().SetScaleType(CAxisScalingSettings::kSpecifyValues);
  ASSERT_TRUE(dynamic_cast<CContourProperty&>(Contour()).ApplyToAttributeOfTabWithCommand(
      nullptr, clone, props, nullptr, OwnerID(), kContourTab));
  EXPECT_TRUE(clone.IsValid());
  // The given 40 lies above the largest grid value, 20, yet the upper limit of the range does not
  // follow it.
  EXPECT_EQ(clone.GetScaling().GetRangeMax(), Settings().GetScaling().GetRangeMax());
  CAxisScalingSettings given = clone.GetScaling();
  EXPECT_EQ(given.GetUserLevels().back(), 40.0);
}

}  // namespace
