/*
 * Keeps the settings of one plot axis: title, range, ticks, units, number format, infinity
 * mapping, scale and view window. Most manual values are stored beside a switch that says whether
 * they apply, so turning a switch off does not lose the value. The getters for such pairs fill in
 * the stored value and separately tell whether it is in force. DoDataExchangeFields saves and
 * restores both halves, and holds saved numbers to ranges, several of them shared through
 * SettingRanges.
 */
#include "plot/LineAxisRenderAttribute.h"

#include <cmath>
#include <limits>

#include "attributes/BlockValueExchange.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/AttributeMessages.h"
#include "plot/PlotNameTables.h"
#include "plot/SettingRanges.h"

namespace {

// A hundredth of the largest double, about 1.8e306: huge but finite, with room left before
// arithmetic on it overflows.
const double kDefaultInfinityMapValue = std::numeric_limits<double>::max() / 100.0;
// NaN stands for "no width stored", so it must be tested with isnan and never by comparison.
const double kNoViewWindowWidth = std::numeric_limits<double>::quiet_NaN();
// The ranges a saved axis is read in: those the axis checks take from a user.
constexpr double kMaxDouble = std::numeric_limits<double>::max();
// Takes in every finite double and leaves out the infinities and NaN.
constexpr SavedRange<double> kAnyFinite = {.min = -kMaxDouble, .max = kMaxDouble};

}  // namespace

// Both range ends and the tick spacing start automatic, so the manual 0 to 1 range and the spacing
// of 1 wait until their switches are turned off. The scale counts as unsettled until an axis is
// read back.
LineAxisRenderAttribute::LineAxisRenderAttribute()
    : m_showAxisTitle(true),
      m_axisColor(0x00000000),
      m_autoRangeMin(true),
      m_autoRangeMax(true),
      m_manualRangeMin(0.0),
      m_manualRangeMax(1.0),
      m_autoTickSpacing(true),
      m_manualTickSpacing(1.0),
      m_numMinorDivisions(5),
      m_manualUnits(static_cast<Units::FullUnitType>(36)),
      m_manualUnitsOn(false),
      m_numberFormat(FORMAT_AUTO),
      m_fieldWidth(3),
      m_precision(2),
      m_infinityMappingOn(false),
      m_infinityMapValue(kDefaultInfinityMapValue),
      m_axisScale(AXIS_LINEAR),
      m_initializedWithNiceAxisScale(false),
      m_viewWindowMode(VWM_FULL_WND),
      m_viewWindowWidth(kNoViewWindowWidth) {
  m_textFont.SetFontHeightInPoints(9);
  m_textFont.SetFontWieght(FontAttribute::kNormal);
}

LineAxisRenderAttribute::~LineAxisRenderAttribute() = default;

// An empty title means that no manual title is set, so there is no separate switch. The output is
// overwritten even when the result is false.
bool LineAxisRenderAttribute::GetManualTitle(AString& title) const {
  title = m_manualTitle;
  return !m_manualTitle.empty();
}

void LineAxisRenderAttribute::GetAutoRangeMode(bool& autoMin, bool& autoMax) const {
  autoMin = m_autoRangeMin;
  autoMax = m_autoRangeMax;
}

// Sets both ends alike, although they are stored and saved separately and can differ.
void LineAxisRenderAttribute::SetAutoRangeMode(bool autoRange) {
  m_autoRangeMin = autoRange;
  m_autoRangeMax = autoRange;
}

// The manual ends are given even where an end is automatic, so the caller must look at each flag
// before using its value.
void LineAxisRenderAttribute::GetManualDataRange(double& min, bool& autoMin, double& max,
                                                 bool& autoMax) const {
  min = m_manualRangeMin;
  autoMin = m_autoRangeMin;
  max = m_manualRangeMax;
  autoMax = m_autoRangeMax;
}

// Stores the ends without comparing them and leaves the automatic flags alone, so the values take
// effect only where an end is already manual.
void LineAxisRenderAttribute::SetManualDataRange(double min, double max) {
  m_manualRangeMin = min;
  m_manualRangeMax = max;
}

// True means the manual spacing is in force, which is the reverse of the stored automatic flag.
bool LineAxisRenderAttribute::GetManualTickSpacing(double& spacing) const {
  spacing = m_manualTickSpacing;
  return !m_autoTickSpacing;
}

// The spacing must be above 0. Storing it does not turn automatic spacing off.
void LineAxisRenderAttribute::SetManualTickSpacing(double tickSpacing) {
  KX_ASSERT(tickSpacing > 0);
  m_manualTickSpacing = tickSpacing;
}

// One division is the least allowed, as it leaves the major interval whole.
void LineAxisRenderAttribute::SetNumMinorDivisions(int newNumDivs) {
  KX_ASSERT(newNumDivs >= 1);
  m_numMinorDivisions = newNumDivs;
}

bool LineAxisRenderAttribute::GetManualUnits(Units::FullUnitType& units) const {
  units = m_manualUnits;
  return m_manualUnitsOn;
}

// The format has no switch of its own: FORMAT_AUTO is the state in which nothing manual applies.
bool LineAxisRenderAttribute::GetManualNumberFormat(ENumberFormat& format) const {
  format = m_numberFormat;
  return m_numberFormat != FORMAT_AUTO;
}

// Width and precision follow the format's state, so with FORMAT_AUTO they are filled in, 3 and 2
// on a new axis, but the result is false.
bool LineAxisRenderAttribute::GetManualNumberFormatFields(int& width, int& precision) const {
  width = m_fieldWidth;
  precision = m_precision;
  return m_numberFormat != FORMAT_AUTO;
}

void LineAxisRenderAttribute::SetManualNumberFormatFields(int width, int precision) {
  m_fieldWidth = width;
  m_precision = precision;
}

// An infinity or NaN is refused and the earlier value stays, which keeps the mapped value finite,
// as the read below does too.
void LineAxisRenderAttribute::SetInfinityMapValue(double value) {
  if (!std::isfinite(value)) {
    KX_FAIL("The infinity map value must be finite");
    return;
  }
  m_infinityMapValue = value;
}

// Only the view window is checked, and only in the two moving modes, so a stored width does not
// matter in any other mode. A refusal also posts a message that names the width.
bool LineAxisRenderAttribute::IsValid() const {
  bool moving = m_viewWindowMode == VWM_CONT_MVNG_WND || m_viewWindowMode == VWM_STEP_MVNG_WND;
  // NaN passes (no width stored): only a width outside the width's range is refused.
  if (moving && !std::isnan(m_viewWindowWidth) &&
      !SettingRanges::kViewWindowWidth.Admits(m_viewWindowWidth)) {
    PlotUtils::PostMessage(1, AttributeMessages::kViewWindowWidthNotPositive, -1,
                           {PlotUtils::MessageNumber(m_viewWindowWidth)}, nullptr);
    return false;
  }
  return true;
}

io::ReadError LineAxisRenderAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  using namespace PlotNameTables;
  // Results are added up and each item is exchanged whatever happened to those before it.
  io::CReadError err;
  err += DoDataExchangeInRange(block, reading, L"DecimalFieldWidth", m_fieldWidth,
                               SettingRanges::kFieldWidth);
  err += DoDataExchangeInRange(block, reading, L"DecimalFieldPrecision", m_precision,
                               SettingRanges::kPrecision);
  err += DoDataExchangeSaved(block, reading, L"ManualTitle", m_manualTitle);
  err += DoDataExchangeColor(block, reading, L"AxisColor", m_axisColor);
  err += DoDataExchangeInRange(block, reading, L"MinScale", m_manualRangeMin, kAnyFinite);
  err += DoDataExchangeInRange(block, reading, L"MaxScale", m_manualRangeMax, kAnyFinite);
  err += DoDataExchangeInRange(block, reading, L"TickSpacing", m_manualTickSpacing,
                               SettingRanges::kTickSpacing);
  // The switch and the unit are separate items with similar keys: "ManualUnits" is the flag and
  // "Units" the unit itself.
  err += DoDataExchangeFlag(block, reading, L"ManualUnits", m_manualUnitsOn);
  err += DoDataExchangeUnits(block, reading, L"Units", m_manualUnits);
  err += DoDataExchangeSavedName(block, reading, L"AxisScale", kDefaultFallback, kNumAxisScaleNames,
                                 AxisScaleNames(), m_axisScale);
  // Any axis read back has its scale settled, even an old one without "AxisScale".
  if (reading) m_initializedWithNiceAxisScale = true;
  err += DoDataExchangeSavedName(block, reading, L"NumberFormat", kDefaultFallback,
                                 kNumNumberFormatNames, NumberFormatNames(), m_numberFormat);
  err += DoDataExchangeEmbedded(block, reading, L"TextFont", m_textFont);
  err += DoDataExchangeFlag(block, reading, L"InfMapMode", m_infinityMappingOn);
  // The map value stays finite whatever a saved file holds.
  err += DoDataExchangeInRange(block, reading, L"InfMapValue", m_infinityMapValue, kAnyFinite);
  err += DoDataExchangeFlag(block, reading, L"AutoRangeMin", m_autoRangeMin);
  err += DoDataExchangeFlag(block, reading, L"AutoRangeMax", m_autoRangeMax);
  err += DoDataExchangeFlag(block, reading, L"AutoSpacing", m_autoTickSpacing);
  // The key has the look of a constant's name, but it is the text stored in saved blocks and must
  // stay as it is for them to be read.
  err += DoDataExchangeInRange(block, reading, L"kNumMinorDivisions", m_numMinorDivisions,
                               SettingRanges::kMinorTickDivisions);
  err += DoDataExchangeFlag(block, reading, L"ShowAxisTitle", m_showAxisTitle);
  err += DoDataExchangeSavedName(block, reading, L"vwm", kDefaultFallback, kNumViewWindowModeNames,
                                 ViewWindowModeNames(), m_viewWindowMode);
  // The width is kept while the window is off, for when it is switched on again.
  err += DoDataExchangeNoneOrInRange(block, reading, L"viewWndWd", m_viewWindowWidth,
                                     SettingRanges::kViewWindowWidth);
  return err;
}

// A mode outside the range leaves the current one in place and returns false. The width is not
// looked at here: IsValid judges it once a moving mode is set.
bool LineAxisRenderAttribute::SetViewWindowMode(EViewWindowMode mode) {
  if (!SettingRanges::kViewWindowMode.Admits(static_cast<int>(mode))) return false;
  m_viewWindowMode = mode;
  return true;
}
