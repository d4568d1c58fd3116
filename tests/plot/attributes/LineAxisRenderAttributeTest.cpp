// Line and axis render attributes: defaults, setters, validity and saved blocks.
#include <cfloat>
#include <cmath>
#include <limits>

#include "AttributeTestFixture.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"

namespace {

using LineRenderAttributeTest = AttributeTest;

// The refused widths come first, so the width they must leave untouched is still the default 1.
// Each refusal has two signs to check: the setter returns false and GetWidth still gives the old
// value.
TEST_F(LineRenderAttributeTest, DefaultsAndWidthCheck) {
  LineRenderAttribute line;
  EXPECT_EQ(LINESTYLE_SOLID, line.GetStyle());
  EXPECT_EQ(1u, line.GetWidth());
  EXPECT_EQ(0x00FF0000u, line.GetColor());
  EXPECT_TRUE(line.IsValid());
  // The setter keeps the line width's one range, 1 to 100 pixels.
  for (unsigned int width : {0u, 101u, 4000000000u}) {
    // 0 and 101 lie just outside the range. 4000000000 fits an unsigned int but would turn
    // negative in a 32-bit signed one, so it also catches a range check done on a signed copy,
    // where it would pass as less than 100.
    EXPECT_FALSE(line.SetWidth(width)) << width;
    EXPECT_EQ(1u, line.GetWidth()) << width;
  }
  // The upper end belongs to the range, so 100 is stored while 101 above was refused.
  EXPECT_TRUE(line.SetWidth(100));
  EXPECT_EQ(100u, line.GetWidth());
}

TEST_F(LineRenderAttributeTest, SavesTheStyleByNameAndReadsItBack) {
  LineRenderAttribute line;
  line.SetStyle(LINESTYLE_DASH);
  line.SetWidth(4);
  line.SetColor(0x00ABCDEF);
  io::CBlock block(L"Parent");
  // With false as the second argument DoDataExchange writes, with true it reads. The attribute
  // puts its items in a block of its own name inside the parent, which is why the test goes
  // through Sub before it looks at them.
  line.DoDataExchange(block, false);
  io::CBlock saved = Sub(block, L"LineRenderAttribute");
  // Comparing vectors checks the order of the items as well as their names, so moving an exchange
  // call in the attribute fails here.
  EXPECT_EQ((std::vector<std::wstring>{L"LineStyle", L"LineWidth", L"LineColor"}),
            ItemNames(saved));
  // The style is read as a string on purpose: the saved form is the name "Dash", not the number of
  // the enumerator, so renumbering the enum leaves saved plots readable.
  AString style;
  io::DoDataExchange(saved, true, L"LineStyle", style);
  EXPECT_EQ(AString(L"Dash"), style);
  io::CBlock text = ThroughText(block);
  // A new attribute starts as solid, width 1 and colour 0x00FF0000. The three saved values all
  // differ from those, so an item that was not read cannot pass for one that was.
  LineRenderAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(text, true));
  EXPECT_EQ(LINESTYLE_DASH, read.GetStyle());
  EXPECT_EQ(4u, read.GetWidth());
  EXPECT_EQ(0x00ABCDEFu, read.GetColor());
}

using LineAxisRenderAttributeTest = AttributeTest;

// No view window width (NaN), as the tables of damaged items compare it.
constexpr double kNoWidth = -7;

TEST_F(LineAxisRenderAttributeTest, DefaultAxisWritesItsItemsInOrder) {
  LineAxisRenderAttribute axis;
  io::CBlock block(L"Parent");
  axis.DoDataExchange(block, false);
  io::CBlock saved = Sub(block, L"LineAxisRenderAttribute");
  EXPECT_EQ((std::vector<std::wstring>{L"DecimalFieldWidth",
                                       L"DecimalFieldPrecision",
                                       L"ManualTitle",
                                       L"AxisColor",
                                       L"MinScale",
                                       L"MaxScale",
                                       L"TickSpacing",
                                       L"ManualUnits",
                                       L"Units",
                                       L"AxisScale",
                                       L"NumberFormat",
                                       L"TextFont",
                                       L"InfMapMode",
                                       L"InfMapValue",
                                       L"AutoRangeMin",
                                       L"AutoRangeMax",
                                       L"AutoSpacing",
                                       L"kNumMinorDivisions",
                                       L"ShowAxisTitle",
                                       L"vwm",
                                       L"viewWndWd"}),
            ItemNames(saved));
  // The numbers, flags, title and colour start at something other than the expected default, for
  // example title "x" against empty, minScale -1 against 0 and manualUnits true against false. An
  // exchange that finds nothing and leaves its variable alone then fails the checks below.
  int width = 0, precision = 0, divisions = 0;
  AString title(L"x"), scale, format, vwm, units;
  COLORREF color = 1;
  double minScale = -1, maxScale = -1, spacing = -1, infValue = 0, viewWidth = 0;
  bool manualUnits = true, autoMin = false, autoMax = false, autoSpacing = false, show = false;
  io::DoDataExchange(saved, true, L"DecimalFieldWidth", width);
  io::DoDataExchange(saved, true, L"DecimalFieldPrecision", precision);
  io::DoDataExchange(saved, true, L"ManualTitle", title);
  // COLORREF is just an integer type, so an overload could not tell a colour from a number;
  // colours therefore have an exchange function of their own.
  io::DoDataExchangeRGB(saved, true, L"AxisColor", color);
  io::DoDataExchange(saved, true, L"MinScale", minScale);
  io::DoDataExchange(saved, true, L"MaxScale", maxScale);
  io::DoDataExchange(saved, true, L"TickSpacing", spacing);
  io::DoDataExchange(saved, true, L"ManualUnits", manualUnits);
  io::DoDataExchange(saved, true, L"Units", units);
  io::DoDataExchange(saved, true, L"AxisScale", scale);
  io::DoDataExchange(saved, true, L"NumberFormat", format);
  io::DoDataExchange(saved, true, L"InfMapValue", infValue);
  io::DoDataExchange(saved, true, L"AutoRangeMin", autoMin);
  io::DoDataExchange(saved, true, L"AutoRangeMax", autoMax);
  io::DoDataExchange(saved, true, L"AutoSpacing", autoSpacing);
  io::DoDataExchange(saved, true, L"kNumMinorDivisions", divisions);
  io::DoDataExchange(saved, true, L"ShowAxisTitle", show);
  io::DoDataExchange(saved, true, L"vwm", vwm);
  io::DoDataExchange(saved, true, L"viewWndWd", viewWidth);
  EXPECT_EQ(3, width);
  EXPECT_EQ(2, precision);
  EXPECT_TRUE(title.empty());
  EXPECT_EQ(0u, color);
  EXPECT_EQ(0.0, minScale);
  EXPECT_EQ(1.0, maxScale);
  EXPECT_EQ(1.0, spacing);
  EXPECT_FALSE(manualUnits);
  // The expected text is looked up in the unit table instead of being spelled out, so this line
  // pins the default unit type and not the wording of its string.
  EXPECT_EQ(Units::GetUnitDef(static_cast<Units::FullUnitType>(36))->GetUnitString(), units);
  EXPECT_EQ(AString(L"Linear"), scale);
  EXPECT_EQ(AString(L"Auto"), format);
  // The default is computed by the same expression, a hundredth of the largest double or about
  // 1.8e306, so exact equality is right here.
  EXPECT_EQ(std::numeric_limits<double>::max() / 100, infValue);
  EXPECT_TRUE(autoMin && autoMax && autoSpacing && show);
  EXPECT_EQ(5, divisions);
  EXPECT_EQ(AString(L"FullWnd"), vwm);
  // NaN is unequal even to itself, so EXPECT_EQ could not pass; isnan is the way to check for "no
  // width".
  EXPECT_TRUE(std::isnan(viewWidth));
  // The font is not a plain value: the TextFont item is a block that in turn holds the font's own
  // FontAttribute block.
  EXPECT_EQ((std::vector<std::wstring>{L"FontAttribute"}), ItemNames(Sub(saved, L"TextFont")));
}

// A name missing from an older block reads as its table's fallback; a name the table does not
// hold (a damaged file) keeps the axis's value, said with 45181 naming the key and the name kept.
TEST_F(LineAxisRenderAttributeTest, MissingNamesReadAsTheFallbackAndUnknownNamesKeepTheValue) {
  // This block holds just two items, both with an unknown name, and lacks the rest. One read
  // therefore covers both rules: the two present items are damaged, and vwm and the others are
  // missing.
  io::CBlock axisBlock(L"LineAxisRenderAttribute");
  AString unknown(L"Diagonal");
  io::DoDataExchange(axisBlock, false, L"AxisScale", unknown);
  io::DoDataExchange(axisBlock, false, L"NumberFormat", unknown);
  io::CBlock parent(L"Parent");
  parent << axisBlock;
  LineAxisRenderAttribute read;
  // Logarithmic, decimal and moving window all differ from the defaults Linear, Auto and FullWnd,
  // so a value that was kept can be told from one that fell back.
  read.SetAxisScale(AXIS_LOGARTHMIC);
  read.SetManualNumberFormat(FORMAT_DECIMAL);
  read.SetViewWindowMode(VWM_CONT_MVNG_WND);
  // Cleared after the setters and right before the read, so that the ID list below holds nothing
  // but what the read posted.
  GetRecordingMessageManager().Clear();
  read.DoDataExchange(parent, true);
  EXPECT_EQ(AXIS_LOGARTHMIC, read.GetAxisScale());
  ENumberFormat format = FORMAT_AUTO;
  EXPECT_TRUE(read.GetManualNumberFormat(format));
  EXPECT_EQ(FORMAT_DECIMAL, format);
  // The vwm item is missing, so the moving window set above gives way to the fallback. This is the
  // opposite of the scale, whose unknown name left the axis's value in place.
  EXPECT_EQ(VWM_FULL_WND, read.GetViewWindowMode());
  // This flag is not among the saved items, yet it is expected to be true once the axis has been
  // read.
  EXPECT_TRUE(read.GetInitializedWithNiceAxisScale());
  // Exactly two messages: the missing items, vwm among them, post nothing. ASSERT stops the test
  // here, because the next lines index into the messages and would run past a shorter list.
  ASSERT_EQ((std::vector<int>{45181, 45181}), PostedIDs());
  EXPECT_EQ(AString(L"AxisScale"), PostedArgs()[0][0]);
  EXPECT_EQ(AString(L"NumberFormat"), PostedArgs()[1][0]);
}

// The value infinities map to is any finite number; a saved one that is not keeps the value the
// axis had, with message 45181.
TEST_F(LineAxisRenderAttributeTest, InfinityMapValueReadsOnlyAsAFiniteNumber) {
  using Axis = LineAxisRenderAttribute;
  // A row holds the saved value as text, the value expected after the read, and whether a message
  // goes with it. The bounds are the largest finite doubles of either sign, and zero and negatives
  // are taken too. The string row shows that a wrong type counts as damage even when its text
  // looks like a number.
  const std::vector<DamagedKey<Axis>> keys = {
      {"InfMapValue",
       [](const Axis& a) { return a.GetInfinityMapValue(); },
       {{"f64 1.7976931348623157e+308", std::numeric_limits<double>::max(), false},
        {"f64 -1.7976931348623157e+308", -std::numeric_limits<double>::max(), false},
        {"f64 1e+308", 1e308, false},
        {"f64 0", 0, false},
        {"f64 -1", -1, false},
        {"f64 inf", 5, true},
        {"f64 -inf", 5, true},
        {"f64 nan", 5, true},
        {"str \"1\"", 5, true}}}};
  io::CBlock saved(L"Parent");
  Axis().DoDataExchange(saved, false);
  // Every refused row expects this 5. It differs from the default of about 1.8e306, so keeping the
  // axis's value cannot be confused with going back to the default.
  ExpectDamagedReads(saved, keys, [](Axis& read) { read.SetInfinityMapValue(5.0); });
}

// The manual tick spacing reads in its range, whatever the spacing mode; the view window's width
// is none (NaN) or a width of its range, kept while the window is off, and a damaged one reads
// as none. Either repair is said with message 45181.
TEST_F(LineAxisRenderAttributeTest, TickSpacingAndWindowWidthReadInTheirRanges) {
  using Axis = LineAxisRenderAttribute;
  // The two keys repair differently: a bad spacing keeps the 5 set below, a bad width becomes
  // none. For both, 1e-320 is refused although it is above zero, since it is smaller than DBL_MIN,
  // the smallest normal double, which the spacing still accepts.
  const std::vector<DamagedKey<Axis>> keys = {{"TickSpacing",
                                               [](const Axis& a) {
                                                 double spacing = 0;
                                                 // The return value is left out because it tells
                                                 // whether the spacing is manual; the number is
                                                 // written to the reference even while automatic
                                                 // spacing is on, as in these blocks.
                                                 a.GetManualTickSpacing(spacing);
                                                 return spacing;
                                               },
                                               {{"f64 0.25", 0.25, false},
                                                {"f64 1e+308", 1e308, false},
                                                {"f64 2.2250738585072014e-308", DBL_MIN, false},
                                                {"f64 1e-320", 5, true},
                                                {"f64 0", 5, true},
                                                {"f64 -1", 5, true},
                                                {"f64 inf", 5, true},
                                                {"f64 nan", 5, true}}},
                                              {"viewWndWd",
                                               [](const Axis& a) {
                                                 const double width = a.GetViewWindowWidth();
                                                 // The table compares with equality, which NaN never
                                                 // satisfies, so "none" is turned into -7, a number
                                                 // no valid width can have.
                                                 return std::isnan(width) ? kNoWidth : width;
                                               },
                                               {{"f64 nan", kNoWidth, false},
                                                {"f64 5", 5, false},
                                                {"f64 1e+308", 1e308, false},
                                                {"f64 1.1754943508222875e-38", FLT_MIN, false},
                                                {"f64 -1", kNoWidth, true},
                                                {"f64 0", kNoWidth, true},
                                                {"f64 1e-320", kNoWidth, true},
                                                {"f64 inf", kNoWidth, true},
                                                {"str \"5\"", kNoWidth, true}}}};
  io::CBlock saved(L"Parent");
  Axis().DoDataExchange(saved, false);
  ExpectDamagedReads(saved, keys, [](Axis& read) {
    read.SetManualTickSpacing(5.0);
    read.SetViewWindowWidth(5.0);
  });
}

TEST_F(LineAxisRenderAttributeTest, MovingWindowNeedsAPositiveWidth) {
  struct Case {
    EViewWindowMode mode;
    double width;
    bool valid;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN stands for "no width" and is valid even with a moving window. 1e-320 fails although it is
  // positive, and a full window does not look at its width, so -1 passes there.
  const Case cases[] = {{VWM_CONT_MVNG_WND, 0.0, false},      {VWM_CONT_MVNG_WND, -1.0, false},
                        {VWM_STEP_MVNG_WND, 0.0, false},      {VWM_STEP_MVNG_WND, 1e-320, false},
                        {VWM_CONT_MVNG_WND, HUGE_VAL, false}, {VWM_CONT_MVNG_WND, nan, true},
                        {VWM_CONT_MVNG_WND, 5.0, true},       {VWM_FULL_WND, -1.0, true}};
  for (const Case& c : cases) {
    // A fresh message manager for each row, or the 45152 of an earlier row would be counted again.
    ResetGlobalIMessageManager();
    LineAxisRenderAttribute axis;
    axis.SetViewWindowMode(c.mode);
    axis.SetViewWindowWidth(c.width);
    EXPECT_EQ(c.valid, axis.IsValid()) << c.mode << " " << c.width;
    // IsValid posts the message as it checks, so the IDs are read after the call: one 45152 for a
    // bad width, none for a good one.
    EXPECT_EQ(c.valid ? std::vector<int>{} : std::vector<int>{45152}, PostedIDs());
  }
}

TEST_F(LineAxisRenderAttributeTest, SetterRules) {
  LineAxisRenderAttribute axis;
  axis.SetInfinityMapValue(5.0);
  axis.SetInfinityMapValue(std::numeric_limits<double>::infinity());
  axis.SetInfinityMapValue(std::numeric_limits<double>::quiet_NaN());
  // One check after both calls is enough: had infinity or NaN been stored, the 5 would be gone.
  EXPECT_EQ(5.0, axis.GetInfinityMapValue());

  double spacing = 0;
  axis.SetManualTickSpacing(0.25);
  // False says that spacing is automatic, yet 0.25 is still handed out. Value and mode are stored
  // apart, so callers must look at the result before they use the number.
  EXPECT_FALSE(axis.GetManualTickSpacing(spacing));
  EXPECT_EQ(0.25, spacing);

  Units::FullUnitType units = Units::knone;
  axis.SetAutoUnitsMode(false);
  EXPECT_TRUE(axis.GetManualUnits(units));
  axis.SetAutoUnitsMode(true);
  EXPECT_FALSE(axis.GetManualUnits(units));

  // Unlike the line width's setter, these two store the zero they are given and report it through
  // an assertion, so both the stored value and the assertion are checked.
  axis.SetManualTickSpacing(0);
  axis.SetNumMinorDivisions(0);
  axis.GetManualTickSpacing(spacing);
  EXPECT_EQ(0.0, spacing);
  EXPECT_EQ(0, axis.GetNumMinorDivisions());
  // The sink is searched for the text of the failed condition, so renaming tickSpacing or
  // newNumDivs in the setters means changing these strings too.
  EXPECT_TRUE(diag::AssertSink::Has("tickSpacing > 0"));
  EXPECT_TRUE(diag::AssertSink::Has("newNumDivs >= 1"));
}

TEST_F(LineAxisRenderAttributeTest, CopiesCarryTheUnsavedNiceScaleFlagAndAutoUnitsKeepTheUnit) {
  LineAxisRenderAttribute axis;
  axis.SetInitializedWithNiceAxisScale(true);
  axis.SetManualUnits(Units::kMillivolt);
  axis.SetAutoUnitsMode(false);
  LineAxisRenderAttribute assigned;
  // Kept apart from the declaration so that operator= runs; written as an initializer it would
  // call the copy constructor, which is tested separately on the next line.
  assigned = axis;
  const LineAxisRenderAttribute copied(axis);
  EXPECT_TRUE(assigned.GetInitializedWithNiceAxisScale());
  EXPECT_TRUE(copied.GetInitializedWithNiceAxisScale());

  axis.SetAutoUnitsMode(true);
  Units::FullUnitType units = Units::knone;
  EXPECT_FALSE(axis.GetManualUnits(units));
  // Going back to automatic units changes just the mode. The unit comes out as millivolt although
  // the variable started as knone, so switching to manual again finds the old choice.
  EXPECT_EQ(Units::kMillivolt, units);
}

TEST_F(LineAxisRenderAttributeTest, DefaultFontIsNinePointArial) {
  LineAxisRenderAttribute axis;
  const LOGFONTA& lf = axis.GetFontAttribute().GetLogFont();
  // The height is compared with the converted nine points, not with a fixed pixel count, so the
  // test follows whatever PtsToPixels yields.
  EXPECT_EQ(FontAttribute::PtsToPixels(9), lf.lfHeight);
  EXPECT_EQ(400, lf.lfWeight);
  // lfFaceName is a char array, so EXPECT_STREQ is needed; EXPECT_EQ would compare addresses.
  EXPECT_STREQ("Arial", lf.lfFaceName);
  EXPECT_EQ(0u, axis.GetFontAttribute().GetColor());
}

}  // namespace
