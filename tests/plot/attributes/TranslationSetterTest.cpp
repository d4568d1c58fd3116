// The setter the host's translator of older projects reads and sets plot attributes through:
// which id and which user default each operation addresses, refused axes and invalid
// attributes.
#include <gtest/gtest.h>

#include <memory>

#include "AttributeTestFixture.h"
#include "attributes/PlotUserAttributeManager.h"
#include "kxcore/id/Ids.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IPlotAttributeSetterForTranslation.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeSetterForTranslation.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotRenderAttribute.h"

namespace {

// Drives the translation setter and checks, through the attribute manager behind it, under which
// id each call stores or finds its attribute. Every test gets a new PlotDisplayDataManager and the
// setter it hands out. Explicit lookups in the document tell a stored attribute from one that the
// setter's getters only answered from the user defaults. Curves are addressed by trace and curve
// number, axes by the name of a stock source, and plot-wide settings by id::invalidID.
class TranslationSetterTest : public AttributeTest {
 protected:
  void SetUp() override {
    AttributeTest::SetUp();
    m_mgr = std::make_unique<PlotDisplayDataManager>(nullptr, nullptr);
    m_setter = m_mgr->GetPlotAttributeSetterForTranslation();
  }
  void TearDown() override {
    // The setter comes from the manager, so it is released first, and both go before the base
    // fixture is taken down.
    m_setter.reset();
    m_mgr.reset();
    AttributeTest::TearDown();
  }
  // The explicit axis attribute stored under the stock source of that name, or null.
  const LineAxisRenderAttribute* ExplicitAxis(const wchar_t* stockName) {
    LineAxisRenderAttribute* found = nullptr;
    // The lookup's result is ignored because found starts as null, and null is the answer when
    // nothing is stored under that id.
    m_mgr->GetAttrManager()->GetExplicitDocAttrib(&found, m_mgr->GetIDForStockSource(stockName));
    return found;
  }
  static LineAxisRenderAttribute Axis(COLORREF color) {
    LineAxisRenderAttribute axis;
    axis.SetColor(color);
    return axis;
  }

  // Members are destroyed in reverse order, so the setter declared after the manager also goes
  // first without TearDown.
  std::unique_ptr<PlotDisplayDataManager> m_mgr;
  std::unique_ptr<IPlotAttributeSetterForTranslation> m_setter;
};

TEST_F(TranslationSetterTest, CurveGetterFallsBackToTheUserStyleOfTheCurveCount) {
  // Asking for the ids of traces 1 to 3 brings the curve count to 3, the index the fallback is
  // expected to use.
  for (long trace : {1, 2, 3}) m_mgr->GetCurveDataSourceID(trace, 0);
  const CurveRenderAttribute* style3 = nullptr;
  ASSERT_TRUE(PlotUserAttributeManager::Instance().GetUserAttrib(&style3, 3));
  const CurveRenderAttribute* style1 = nullptr;
  ASSERT_TRUE(PlotUserAttributeManager::Instance().GetUserAttrib(&style1, 1));
  // If styles 1 and 3 had the same colour, the check below could not tell which of them was
  // answered.
  ASSERT_NE(style3->GetLineRenderAttrib().GetColor(), style1->GetLineRenderAttrib().GetColor());

  CurveRenderAttribute got;
  // Curve 2 is asked for, yet style 3 is expected: the fallback goes by the number of curves, not
  // by the trace.
  ASSERT_TRUE(m_setter->GetCurveRenderAttribute(got, 2, 0, id::invalidID));
  EXPECT_EQ(style3->GetLineRenderAttrib().GetColor(), got.GetLineRenderAttrib().GetColor());
  // The getter stores nothing.
  CurveRenderAttribute* stored = nullptr;
  EXPECT_FALSE(
      m_mgr->GetAttrManager()->GetExplicitDocAttrib(&stored, m_mgr->GetCurveDataSourceID(2, 0)));
}

// A look its own check refuses: no setter stores a value outside its range, so the check's
// answer is stood in for.
struct RefusedCurveLook : CurveRenderAttribute {
  bool IsValid() const override { return false; }
};

TEST_F(TranslationSetterTest, CurveSetterRefusesAnInvalidAttributeAndStoresAValidCopy) {
  // A refused attribute gives false and must leave nothing stored under the curve's id, which the
  // explicit lookup below confirms.
  EXPECT_FALSE(m_setter->SetCurveRenderAttribute(RefusedCurveLook{}, 7, 1, id::invalidID));
  CurveRenderAttribute* stored = nullptr;
  const long curveID = m_mgr->GetCurveDataSourceID(7, 1);
  EXPECT_FALSE(m_mgr->GetAttrManager()->GetExplicitDocAttrib(&stored, curveID));

  CurveRenderAttribute curve;
  curve.SetCurveSymbolFrequency(1);
  curve.GetLineRenderAttribForEdit().SetColor(0x00ABCDEF);
  ASSERT_TRUE(m_setter->SetCurveRenderAttribute(curve, 7, 1, id::invalidID));
  ASSERT_TRUE(m_mgr->GetAttrManager()->GetExplicitDocAttrib(&stored, curveID));
  EXPECT_NE(&curve, stored);
  // The caller's object is changed after the call. The setter must still answer 0x00ABCDEF, which
  // shows that it stored a copy.
  curve.GetLineRenderAttribForEdit().SetColor(0);
  CurveRenderAttribute got;
  ASSERT_TRUE(m_setter->GetCurveRenderAttribute(got, 7, 1, id::invalidID));
  EXPECT_EQ(0x00ABCDEFu, got.GetLineRenderAttrib().GetColor());
  EXPECT_EQ(1, got.GetCurveSymbolFrequency());
}

TEST_F(TranslationSetterTest, AxisOperationsAddressTheStockSourceOfTheirAxis) {
  // Each axis gets a colour of its own, from 1 to 7, so an axis stored under another one's name
  // would show as a wrong number.
  ASSERT_TRUE(m_setter->SetCartesianLineAxisRenderAttribute(Axis(0x01), AXIS_X));
  ASSERT_TRUE(m_setter->SetCartesianLineAxisRenderAttribute(Axis(0x02), AXIS_Y2));
  ASSERT_TRUE(m_setter->SetBodeXAxisRenderAttribute(Axis(0x03)));
  ASSERT_TRUE(m_setter->SetBodeMagPlotYAxisRenderAttribute(Axis(0x04), AXIS_Y1));
  ASSERT_TRUE(m_setter->SetBodePhasePlotYAxisRenderAttribute(Axis(0x05), AXIS_Y3));
  ASSERT_TRUE(m_setter->SetDigitalXAxisRenderAttribute(Axis(0x06)));
  ASSERT_TRUE(m_setter->SetNyquistAxisRenderAttribute(Axis(0x07), AXIS_Y1));
  // The digital X axis belongs to a stack, so its stock name holds the stack id the manager gives
  // and has to be built here.
  const AString digital =
      AString::Format(L"Stack%d_AxisX", static_cast<int>(m_mgr->GetXAxisStackID()));

  struct Case {
    AString stockName;
    COLORREF color;
  };
  // Two rows are easy to miss: the Bode X axis is kept under the phase plot's name, and the
  // Nyquist Y1 axis shares the plain AxisY1 name with the Cartesian plots.
  const Case cases[] = {
      {L"AxisX", 0x01},          {L"AxisY2", 0x02},           {L"BodePhase_AxisX", 0x03},
      {L"BodeMag_AxisY1", 0x04}, {L"BodePhase_AxisY3", 0x05}, {digital, 0x06},
      {L"AxisY1", 0x07}};
  for (const Case& c : cases) {
    const LineAxisRenderAttribute* axis = ExplicitAxis(c.stockName.c_str());
    ASSERT_NE(nullptr, axis) << c.stockName.ToUtf8();
    EXPECT_EQ(c.color, axis->GetColor()) << c.stockName.ToUtf8();
  }

  LineAxisRenderAttribute got;
  ASSERT_TRUE(m_setter->GetBodeMagPlotYAxisRenderAttribute(got, AXIS_Y1));
  EXPECT_EQ(0x04u, got.GetColor());
  ASSERT_TRUE(m_setter->GetDigitalXAxisRenderAttribute(got));
  EXPECT_EQ(0x06u, got.GetColor());
}

TEST_F(TranslationSetterTest, BodeYAxisOperationsRefuseTheXAxis) {
  // The colour set beforehand shows that a refused getter leaves the caller's attribute untouched.
  LineAxisRenderAttribute got = Axis(0x42);
  EXPECT_FALSE(m_setter->GetBodeMagPlotYAxisRenderAttribute(got, AXIS_X));
  EXPECT_FALSE(m_setter->GetBodePhasePlotYAxisRenderAttribute(got, AXIS_X));
  EXPECT_FALSE(m_setter->SetBodeMagPlotYAxisRenderAttribute(got, AXIS_X));
  EXPECT_FALSE(m_setter->SetBodePhasePlotYAxisRenderAttribute(got, AXIS_X));
  EXPECT_EQ(0x42u, got.GetColor());
  // The refused setter must not have stored anything under the magnitude plot's X axis name
  // either.
  EXPECT_EQ(nullptr, ExplicitAxis(L"BodeMag_AxisX"));
  EXPECT_TRUE(
      diag::AssertSink::Has("axis != AXIS_X && \"A Bode Y-axis operation is given a Y axis\""));
}

TEST_F(TranslationSetterTest, AxisGetterFallsBackToTheUserAxisOfItsIndex) {
  // AXIS_Y2 falls back to the user default with index 2.
  const LineAxisRenderAttribute* userY2 = nullptr;
  ASSERT_TRUE(PlotUserAttributeManager::Instance().GetUserAttrib(&userY2, 2));
  LineAxisRenderAttribute got = Axis(0x77);
  ASSERT_TRUE(m_setter->GetCartesianLineAxisRenderAttribute(got, AXIS_Y2));
  EXPECT_EQ(userY2->GetColor(), got.GetColor());
  // Answering the fallback does not store it in the document.
  EXPECT_EQ(nullptr, ExplicitAxis(L"AxisY2"));
}

TEST_F(TranslationSetterTest, PlotRenderAttributeRoundTripsThroughThePlotWideId) {
  PlotRenderAttribute plot;
  plot.SetFieldWidth(13);
  ASSERT_TRUE(m_setter->SetPlotRenderAttribute(plot));
  PlotRenderAttribute* stored = nullptr;
  // The plot attribute belongs to no single source, so it is stored under id::invalidID.
  ASSERT_TRUE(m_mgr->GetAttrManager()->GetExplicitDocAttrib(&stored, id::invalidID));
  PlotRenderAttribute got;
  ASSERT_TRUE(m_setter->GetPlotRenderAttribute(got));
  EXPECT_EQ(13, got.GetFieldWidth());
}

}  // namespace
