// The eye curve's property server: the rows a transient eye curve lists and which of its cloud
// rows are editable, the line-only tab of a statistical (PMF) eye diagram, and the edits with
// the change flags they record against the curve's drawing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PropertyTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "plot/CColorMapSettings.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/EyeCurveAttribute.h"
#include "properties/CEyeCurveProperty.h"

namespace {

constexpr int kAttributesTab = 45101;

// MakeServer has to run first in each test: it sets m_curve, which the other helpers use without
// checking. Attributes are looked up by the ID of the curve's data source, while change flags are
// recorded under the ID of its drawing.
class EyeCurvePropertyTest : public PropertyTest {
 protected:
  // A server for a new curve with an eye setting, in a plot the owner reports as the given type.
  CEyeCurveProperty& MakeServer(int plotType) {
    // The type is reported by the owner and set before the server is built. The tests use 5 for a
    // transient eye and 26 for the PMF diagram.
    m_owner.SetPlotType(plotType);
    m_curve = &AddCurve(1);
    // Called only for its side effect: asking for the attribute for edit makes sure the curve has
    // one, so StoredEyeSetting can later read it without a null check.
    EyeSetting();
    m_server = std::make_unique<CEyeCurveProperty>(
        m_doc.get(), const_cast<IPlotDataSource*>(m_curve->GetDataSource()), m_curve);
    return *m_server;
  }
  EyeCurveAttribute& EyeSetting() {
    EyeCurveAttribute* eye = nullptr;
    bool created = false;
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &eye, m_curve->GetDataSource()->GetID());
    return *eye;
  }
  // Reads through the const lookup, so a test sees what an edit left in the document and does not
  // open the attribute for edit itself.
  const EyeCurveAttribute& StoredEyeSetting() {
    const EyeCurveAttribute* eye = nullptr;
    m_doc->GetDocAttribServer().GetAttribute(&eye, m_curve->GetDataSource()->GetID());
    return *eye;
  }
  CColorMapSettings& Map() {
    return EyeSetting().GetCloudRenderAttributeForEdit().GetColorMapSettingsForEdit();
  }
  // Returns 0 for a row that is not listed. No test expects 0, so a missing row fails the
  // comparison and does not crash.
  unsigned Flags(const PropList& list, const AString& name) {
    const Property* row = list.FindProp(name);
    return row ? row->GetFlags().GetRaw() : 0u;
  }
  // The change flags recorded against the curve's drawing.
  IPlotVelmarCommandInfo::SourceChangeFlags DrawingFlags(IVelmarCommand& command) {
    return Record(command)->GetSourceChangeFlags(m_curve->GetDrawingID(), OwnerID());
  }

  CurveDrawing* m_curve = nullptr;
  std::unique_ptr<CEyeCurveProperty> m_server;
};

TEST_F(EyeCurvePropertyTest, ATransientCurveListsItsEyeRowsThenItsLine) {
  CEyeCurveProperty& server = MakeServer(5);
  const auto list = List(server, kAttributesTab);
  EXPECT_EQ(Names(*list), (std::vector<AString>{L"Name", L"View Type", L"Histogram Color", L"Cloud",
                                                L"Transparency", L"Colormap Type", L"Num. Colors",
                                                L"Color Spectrum", L"Color Map Color", L"Line",
                                                L"Line Style", L"Line Width", L"Line Color"}));
  EXPECT_EQ(list->FindProp(L"Name")->GetValueText(), server.GetDrawingName() + L" eye plot");
  EXPECT_EQ(Flags(*list, L"Name"), 8u);
  EXPECT_EQ(list->FindProp(L"View Type")->GetValueText(), AString(L"Cloud"));
  std::vector<MUndoableObject*> attributes;
  // Two attributes are offered for edit, with the eye setting first. The statistical diagram in
  // the next test offers just one, which is not an eye setting.
  EXPECT_EQ(server.GetAttributesForEdit(attributes), 2);
  EXPECT_NE(dynamic_cast<EyeCurveAttribute*>(attributes[0]), nullptr);
}

TEST_F(EyeCurvePropertyTest, APMFEyeDiagramEditsOnlyTheLine) {
  CEyeCurveProperty& server = MakeServer(26);
  EXPECT_EQ(Names(*List(server, kAttributesTab)),
            (std::vector<AString>{L"Line", L"Line Style", L"Line Width", L"Line Color"}));
  std::vector<MUndoableObject*> attributes;
  EXPECT_EQ(server.GetAttributesForEdit(attributes), 1);
  EXPECT_EQ(dynamic_cast<EyeCurveAttribute*>(attributes[0]), nullptr);
  EXPECT_TRUE(
      Apply(server, kAttributesTab, {{L"Line Width", L"3"}, {L"Line Color", L"0x000000FF"}}));
  EXPECT_EQ(Attribute(*m_curve).GetLineRenderAttrib().GetWidth(), 3u);
  EXPECT_EQ(Attribute(*m_curve).GetLineRenderAttrib().GetColor(), 0x000000FFu);
  // No line is narrower than a pixel.
  for (const wchar_t* width : {L"0", L"-2"}) {
    // A refused width leaves the 3 from the edit above in place. The check after the loop makes
    // sure that refusing it raises no assertion either.
    Apply(server, kAttributesTab, {{L"Line Width", width}});
    EXPECT_EQ(Attribute(*m_curve).GetLineRenderAttrib().GetWidth(), 3u) << AString(width).ToUtf8();
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(EyeCurvePropertyTest, OnlyTheCloudRowsTheViewAndMapUseAreEditable) {
  struct Case {
    int viewType;
    int mapType;
    bool listAll;
    // Transparency, Colormap Type, Num. Colors, Color Spectrum, Color Map Color.
    std::vector<unsigned> flags;
  };
  // In a cloud view with a spectrum map, Color Spectrum gets 256 while Num. Colors and Color Map
  // Color get 8; a ramp map turns these three round. Listing all rows gives 256 to all five,
  // whatever the view and map.
  const Case cases[] = {
      {EyeCurveAttribute::kLine, CColorMapSettings::kSpectrum, false, {8, 8, 256, 256, 256}},
      {EyeCurveAttribute::kLine, CColorMapSettings::kSpectrum, true, {256, 256, 256, 256, 256}},
      {EyeCurveAttribute::kCloud, CColorMapSettings::kSpectrum, false, {256, 256, 8, 256, 8}},
      {EyeCurveAttribute::kCloud, CColorMapSettings::kRamp, false, {256, 256, 256, 8, 256}},
      {EyeCurveAttribute::kLineAndCloud, CColorMapSettings::kRamp, true, {256, 256, 256, 256, 256}},
  };
  CEyeCurveProperty& server = MakeServer(5);
  for (const Case& c : cases) {
    // View and map type are changed under the same server, so the flags must be worked out from
    // the current setting at each listing and not kept from an earlier one.
    EyeSetting().SetViewType(c.viewType);
    Map().SetColorMapType(c.mapType);
    PropList list(1);
    server.ListProps(list, nullptr, c.listAll);
    std::vector<unsigned> flags;
    for (const wchar_t* name :
         {L"Transparency", L"Colormap Type", L"Num. Colors", L"Color Spectrum", L"Color Map Color"})
      flags.push_back(Flags(list, name));
    EXPECT_EQ(flags, c.flags) << c.viewType << " " << c.mapType << " " << c.listAll;
  }
}

TEST_F(EyeCurvePropertyTest, AUniformCloudShowsAsSpectrumAndUniformIsNeverOffered) {
  CEyeCurveProperty& server = MakeServer(5);
  // The menu has no entry for a uniform map, so the row must fall back to Spectrum, while the
  // colour row still shows the uniform colour.
  Map().SetColorMapType(CColorMapSettings::kUniform);
  Map().SetUniformColor(0x00123456);
  const auto list = List(server, kAttributesTab);
  const auto* type = dynamic_cast<const MenuProp*>(list->FindProp(L"Colormap Type"));
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->GetChoices(), (std::vector<AString>{L"Spectrum", L"Ramp"}));
  EXPECT_EQ(type->GetValueText(), AString(L"Spectrum"));
  // The expected text comes from a ColorProp with the same colour, so the test does not depend on
  // how colours are written.
  EXPECT_EQ(list->FindProp(L"Color Map Color")->GetValueText(),
            ColorProp(L"c", 0x00123456, MakePropFlags(256)).GetValueText());
}

TEST_F(EyeCurvePropertyTest, NumColorsTakesWholeNumbersFromOneTo250) {
  struct Case {
    const wchar_t* typed;
    int stored;
    bool flagged;
  };
  // The cases run in order on one curve, so each starts from the number the one before it left. 0
  // and 251 are refused and keep the initial 10, and 250 is the highest accepted. "7.9" is refused
  // outright, not cut to 7. The second "7" is valid but changes nothing, so it records no flag.
  const Case cases[] = {{L"0", 10, false},    {L"251", 10, false}, {L"250", 250, true},
                        {L"7.9", 250, false}, {L"7", 7, true},     {L"7", 7, false}};
  CEyeCurveProperty& server = MakeServer(5);
  for (const Case& c : cases) {
    // A new command for each case, so a flag recorded by an earlier edit cannot be mistaken for
    // one of this edit.
    auto command = NewCommand();
    Apply(server, kAttributesTab, {{L"Num. Colors", c.typed}}, command.get());
    EXPECT_EQ(StoredEyeSetting().GetCloudRenderAttribute().GetNumColors(), c.stored) << c.typed;
    EXPECT_EQ(DrawingFlags(*command).test(2), c.flagged) << c.typed;
  }
}

TEST_F(EyeCurvePropertyTest, EditsRecordTheirFlagsAgainstTheDrawing) {
  CEyeCurveProperty& server = MakeServer(5);
  auto same = NewCommand();
  // A new curve already shows Cloud, so this edit sets the value it has: Apply reports no change
  // and no flag is recorded.
  EXPECT_FALSE(Apply(server, kAttributesTab, {{L"View Type", L"Cloud"}}, same.get()));
  EXPECT_TRUE(DrawingFlags(*same).none());

  auto command = NewCommand();
  // Colormap Type is listed ahead of Color Map Color because the colour is stored for the map type
  // in force, which must be the ramp by then.
  EXPECT_TRUE(Apply(server, kAttributesTab,
                    {{L"View Type", L"Line And Cloud"},
                     {L"Colormap Type", L"Ramp"},
                     {L"Color Spectrum", L"Gray"},
                     {L"Color Map Color", L"0x00010203"},
                     {L"Histogram Color", L"0x00FF0000"}},
                    command.get()));
  const auto flags = DrawingFlags(*command);
  // Five edits are covered by these four bits. Bit 2 is left out because it belongs to Num.
  // Colors, which is not edited here.
  for (int bit : {0, 1, 3, 4}) EXPECT_TRUE(flags.test(bit)) << bit;
  const EyeCurveAttribute& eye = StoredEyeSetting();
  EXPECT_EQ(eye.GetViewType(), EyeCurveAttribute::kLineAndCloud);
  EXPECT_EQ(eye.GetHistogramColor(), 0x00FF0000u);
  const CColorMapSettings& map = eye.GetCloudRenderAttribute().GetColorMapSettings();
  EXPECT_EQ(map.GetColorMapType(), CColorMapSettings::kRamp);
  EXPECT_EQ(map.GetColorSpectrumName(), AString(L"Gray"));
  // The ramp colour is the one edited once the map is a ramp.
  EXPECT_EQ(map.GetRampColor(), 0x00010203u);
}

}  // namespace
