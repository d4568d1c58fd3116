#include "plot/PolarRhoAxisAttribute.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock_value.h"
#include "plot/AttributeMessages.h"

namespace {

// (max - min) / divisor; a span of magnitudes near both ends of the double range overflows, so
// it is taken on halves of the ends there.
double SpanOver(double min, double max, double divisor) {
  const double span = max - min;
  if (std::isfinite(span)) return span / divisor;
  return (max / 2 - min / 2) / divisor * 2;
}

}  // namespace

PolarRhoAxisAttribute::PolarRhoAxisAttribute()
    : m_dataMin(0.0), m_dataMax(1.0), m_dataTickSpacing(0.2), m_dataUnits(Units::knone) {}

PolarRhoAxisAttribute::~PolarRhoAxisAttribute() = default;

void PolarRhoAxisAttribute::SetDataRange(double min, double max, Units::FullUnitType unit,
                                         int divisions) {
  m_dataMin = min;
  m_dataMax = max;
  m_dataUnits = unit;
  m_dataTickSpacing = SpanOver(min, max, std::max(divisions, 1));
  // A range wider than a double holds is divided in two at least.
  if (std::isinf(m_dataTickSpacing) && std::isfinite(min) && std::isfinite(max))
    m_dataTickSpacing = SpanOver(min, max, 2);
  // The manual range and spacing are the user's own, kept while the axis is automatic.
  SetManualUnits(unit);
}

void PolarRhoAxisAttribute::ResetDataRange() {
  m_dataMin = 0.0;
  m_dataMax = 1.0;
  m_dataTickSpacing = 0.2;
  m_dataUnits = Units::knone;
}

void PolarRhoAxisAttribute::GetDataRange(double& min, double& max,
                                         Units::FullUnitType& unit) const {
  min = m_dataMin;
  max = m_dataMax;
  unit = m_dataUnits;
}

bool PolarRhoAxisAttribute::GetRhoRange(double& min, double& max) const {
  bool bAutoMin = true, bAutoMax = true;
  double manualMin = 0.0, manualMax = 1.0;
  GetManualDataRange(manualMin, bAutoMin, manualMax, bAutoMax);
  KX_ASSERT(bAutoMin == bAutoMax);
  if (!bAutoMin || !bAutoMax) {
    min = manualMin;
    max = manualMax;
    return true;
  }
  min = m_dataMin;
  max = m_dataMax;
  return false;
}

void PolarRhoAxisAttribute::GetTickSpacing(double& spacing) const {
  if (!GetManualTickSpacing(spacing)) spacing = m_dataTickSpacing;
}

bool PolarRhoAxisAttribute::IsAutoMode() const {
  bool bAutoMin = true, bAutoMax = true;
  GetAutoRangeMode(bAutoMin, bAutoMax);
  KX_ASSERT(bAutoMin == bAutoMax);
  KX_ASSERT(bAutoMin == LineAxisRenderAttribute::GetAutoTickSpacingMode());
  return bAutoMin && bAutoMax;
}

void PolarRhoAxisAttribute::SetAutoMode(bool on) {
  SetAutoRangeMode(on);
  SetAutoTickSpacingMode(on);
  if (on) TakeDataRangeAsManual();
}

void PolarRhoAxisAttribute::SwitchToManualAsShown() {
  if (IsAutoMode()) TakeDataRangeAsManual();
  SetAutoMode(false);
}

void PolarRhoAxisAttribute::TakeDataRangeAsManual() {
  SetManualDataRange(m_dataMin, m_dataMax);
  // A range without width has no spacing to offer the manual settings.
  if (std::isfinite(m_dataTickSpacing) && m_dataTickSpacing > 0.0)
    SetManualTickSpacing(m_dataTickSpacing);
}

bool PolarRhoAxisAttribute::GetDisplayUnits(Units::FullUnitType& unit) const {
  Units::FullUnitType manual = Units::knone;
  const bool manualOn = GetManualUnits(manual);
  unit = manualOn ? manual : m_dataUnits;
  return manualOn;
}

bool PolarRhoAxisAttribute::UsesDataUnits() const { return GetAutoUnitsMode(); }

void PolarRhoAxisAttribute::SetUseDataUnits(bool use) {
  SetAutoUnitsMode(use);
  if (use) SetManualUnits(m_dataUnits);
}

int PolarRhoAxisAttribute::GetNumDivisions() const {
  double min = 0.0, max = 1.0, spacing = m_dataTickSpacing;
  if (GetRhoRange(min, max))
    GetTickSpacing(spacing);
  else
    spacing = m_dataTickSpacing;
  const double count = SpanOver(min, max, spacing);
  // A zero, negative or unreadable range or spacing (a damaged file, a user's 0) counts none.
  if (!std::isfinite(count) || !(spacing > 0.0) || !(count >= 0.0)) return 0;
  return count >= kMaxDivisions ? kMaxDivisions : static_cast<int>(count);
}

void PolarRhoAxisAttribute::GetRangeAndUnits(double& min, double& max,
                                             Units::FullUnitType& unit) const {
  GetRhoRange(min, max);
  GetDisplayUnits(unit);
}

int PolarRhoAxisAttribute::RangeProblem(double min, double max, double spacing, bool scaledByMax,
                                        std::vector<AString>& args) {
  args.clear();
  // A chart scaled by its maximum alone draws its radius from 0: a range below 0 has no place.
  // A subnormal end or span keeps no value apart from 0 in the chart's arithmetic, and the chart
  // draws in single precision: ends it cannot tell apart (the range a constant magnitude gives)
  // draw no circle.
  const auto subnormal = [](double v) { return std::fpclassify(v) == FP_SUBNORMAL; };
  if (!std::isfinite(max - min) || !(min < max) || (scaledByMax && !(max > 0.0 && min >= 0.0)) ||
      subnormal(min) || subnormal(max) || subnormal(max - min) ||
      !(static_cast<float>(min) < static_cast<float>(max))) {
    args = {PlotUtils::MessageNumber(min), PlotUtils::MessageNumber(max)};
    return AttributeMessages::kRangeMaxNotAboveMin;
  }
  // A spacing finer than the circles the grid draws is drawn without circles.
  if (!std::isfinite(spacing) || !(spacing > 0.0) || subnormal(spacing) ||
      !(SpanOver(min, max, spacing) <= kMaxDivisions)) {
    args = {PlotUtils::MessageNumber(spacing)};
    return AttributeMessages::kDivisionsOutOfRange;
  }
  return 0;
}

int PolarRhoAxisAttribute::ManualRangeProblem(bool scaledByMax, std::vector<AString>& args) const {
  args.clear();
  double min = 0.0, max = 1.0, spacing = 0.2;
  if (!GetRhoRange(min, max)) return 0;
  GetTickSpacing(spacing);
  return RangeProblem(min, max, spacing, scaledByMax, args);
}

bool PolarRhoAxisAttribute::IsValid() const {
  std::vector<AString> args;
  const int problem = ManualRangeProblem(false, args);
  if (problem == 0) return LineAxisRenderAttribute::IsValid();
  PlotUtils::PostMessage(1, problem, -1, args, nullptr);
  return false;
}

io::ReadError PolarRhoAxisAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  io::ReadError result = LineAxisRenderAttribute::DoDataExchangeFields(block, reading);
  if (!reading) return result;
  // The rho axis is automatic or manual as a whole: range and spacing take the mode most of its
  // three flags give (a missing or damaged one keeps its default first), and a flag that
  // differed is said.
  bool autoMin = true, autoMax = true;
  GetAutoRangeMode(autoMin, autoMax);
  const bool autoSpacing = GetAutoTickSpacingMode();
  const bool taken = (autoMin ? 1 : 0) + (autoMax ? 1 : 0) + (autoSpacing ? 1 : 0) >= 2;
  const std::pair<const wchar_t*, bool> flags[] = {
      {L"AutoRangeMin", autoMin}, {L"AutoRangeMax", autoMax}, {L"AutoSpacing", autoSpacing}};
  for (const auto& [key, read] : flags) {
    if (read == taken) continue;
    PostSavedValueRepaired(key, io::CBlock_value(read), AString(taken ? L"yes" : L"no"));
    result = io::kReadNotTaken;
  }
  SetAutoRangeMinMode(taken);
  SetAutoRangeMaxMode(taken);
  SetAutoTickSpacingMode(taken);
  return result;
}
