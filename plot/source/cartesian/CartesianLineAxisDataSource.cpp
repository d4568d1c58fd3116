#include "cartesian/CartesianLineAxisDataSource.h"

#include <algorithm>
#include <cmath>

#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "datamodel/ICartesianPlotDataSourceVisitor.h"
#include "engine/TickSequenceHelper.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"

namespace {

// A tick this small beside the largest tick of its axis is the tick at zero.
constexpr double kZeroTickFraction = 1e-12;

AString AxisSourceName(CartesianAxisType axis) {
  static const wchar_t* const kNames[] = {L"AxisX", L"AxisY1", L"AxisY2", L"AxisY3", L"AxisY4"};
  if (axis < AXIS_X || axis > AXIS_Y4) {
    KX_FAIL("An axis source of an unknown axis has no stock name");
    return AString();
  }
  return kNames[axis];
}

// The view layout's entry of the group's sub-view for this axis.
bool FindLayoutEntry(CartesianCurveGroupLayoutAttribute::AxisNumberLayout& entry,
                     const PlotAttributeServer* viewServer, const ICartesianCurveGroup* group,
                     CartesianAxisType axis) {
  if (viewServer == nullptr || group == nullptr) return false;
  const CartesianCurveGroupLayoutAttribute* layout = nullptr;
  if (!CartesianCurveGroupUtil::FindGroupLayoutAttribute(layout, *viewServer,
                                                         group->GetAxisLayoutSubViewID(axis)) ||
      layout == nullptr)
    return false;
  return layout->GetAxisLayout(axis, entry);
}

// The label of a decade (or an end) of a logarithmic axis: the value with the digits it needs,
// in the unit of its family that keeps the number in 1 .. 1000 with that unit written
// ("10Hz", "1kHz", "10MHz"), or as the shortest text in `unit` for units without metric
// qualifiers. One decimal format for the whole axis would print 10 Hz as "0.00" on an axis in
// MHz. A decade beyond the family's prefixes (1e-17 V, below the nanovolt) takes the
// scientific form in the family's unamended unit ("1e-17V"): three decimals of the smallest
// prefix would show it as zero.
AString DecadeLabel(double si, Units::FullUnitType unit) {
  const bool prefixed = Units::UsesStandardMetricQualifier(unit) && si > 0;
  const Units::FullUnitType shown = prefixed ? Units::GetScaleUnits(unit, si, si) : unit;
  const double value = Units::ConvertFromSI(si, shown);
  if (prefixed && !(value > 1.0 - 1e-9 && value < 1000.0 - 1e-9)) {
    const Units::FullUnitType base = Units::GetFullUnitType(Units::ConvertToUnitType(unit), 0);
    return Units::FloatToText(si, base == Units::knone ? unit : base, L"%g", true);
  }
  // Decades need no decimals in a scaled unit; an end between decades shows three digits.
  int digits = 0;
  while (digits < 6 && std::fabs(value - std::round(value * std::pow(10.0, digits)) /
                                             std::pow(10.0, digits)) > 1e-9 * std::fabs(value))
    ++digits;
  if (!prefixed) return Units::FloatToText(si, shown, L"%g", false);
  return Units::FloatToText(si, shown, AString::Format(L"%%.%df", std::min(digits, 3)), true);
}

}  // namespace

CartesianLineAxisDataSource::CartesianLineAxisDataSource(long id, CartesianAxisType axis,
                                                         ICartesianCurveGroup* group,
                                                         PlotAttributeServer* server)
    : BaseCartesianPlotDataSource(id, AxisSourceName(axis)),
      m_pServer(server),
      m_axis(axis),
      m_pGroup(group) {}

CartesianLineAxisDataSource::~CartesianLineAxisDataSource() = default;

AString CartesianLineAxisDataSource::GetItemName() const { return L"CartesianLineAxisDataSource"; }

io::ReadError CartesianLineAxisDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    return BasePlotDataSource::DoDataExchange(sub, reading);
  });
}

void CartesianLineAxisDataSource::Accept(ICartesianPlotDataSourceVisitor& visitor) {
  visitor.VisitLineAxis(*this);
}

const LineAxisRenderAttribute* CartesianLineAxisDataSource::GetAttribute() const {
  const LineAxisRenderAttribute* attr = nullptr;
  if (m_pServer != nullptr) m_pServer->GetLineAxisRenderAttribute(&attr, GetID());
  return attr;
}

Units::FullUnitType CartesianLineAxisDataSource::GetAxisUnits() const {
  const CartesianAxisDetails* det = m_pGroup ? m_pGroup->GetAxisDetails(m_axis) : nullptr;
  if (det == nullptr) {
    KX_ASSERT(!"Axis details don't exist");
    return Units::knone;
  }
  return det->m_niceFut;
}

bool CartesianLineAxisDataSource::GetNumberFormat(ENumberFormat& format, int& width, int& precision,
                                                  const PlotAttributeServer* viewServer) const {
  format = FORMAT_DECIMAL;
  width = 3;
  precision = 2;
  const LineAxisRenderAttribute* pLARA = GetAttribute();
  if (!KX_ASSERT(pLARA)) return false;
  const CartesianAxisDetails* pAxDet = m_pGroup ? m_pGroup->GetAxisDetails(m_axis) : nullptr;
  if (!KX_ASSERT(pAxDet)) return false;
  format = pAxDet->m_niceFormat;
  width = pAxDet->m_fieldWidth;
  precision = pAxDet->m_fieldPrecision;
  ENumberFormat manual = FORMAT_AUTO;
  if (pLARA->GetManualNumberFormat(manual) && manual != FORMAT_AUTO) {
    pLARA->GetManualNumberFormatFields(width, precision);
    // A field of no characters (a width of 0 typed) formats as one: every number takes one.
    width = std::max(width, 1);
    return true;
  }
  CartesianCurveGroupLayoutAttribute::AxisNumberLayout entry;
  if (FindLayoutEntry(entry, viewServer, m_pGroup, m_axis)) {
    width = entry.m_fieldWidth;
    precision = entry.m_precision;
  }
  return true;
}

void CartesianLineAxisDataSource::GetTickLabels(const std::vector<double>& ticks,
                                                std::vector<AString>& labels, ENumberFormat format,
                                                int width, int precision) const {
  std::vector<double> values;
  values.reserve(ticks.size());
  for (double n : ticks) values.push_back(m_pGroup ? m_pGroup->NormalizedToSI(m_axis, n) : n);
  if (IsLogarithmic()) {
    labels.clear();
    for (double si : values) labels.push_back(DecadeLabel(si, GetAxisUnits()));
    return;
  }
  // The tick at zero comes back from the normalised axis with the rounding of the whole span:
  // it is labelled 0, not a tiny number of either sign.
  double largest = 0;
  for (double si : values)
    if (std::isfinite(si)) largest = std::max(largest, std::fabs(si));
  for (double& si : values)
    if (std::fabs(si) <= largest * kZeroTickFraction) si = 0;
  const ENumberFormat nFormat = format;
  if (!KX_ASSERT(nFormat != FORMAT_AUTO)) format = FORMAT_DECIMAL;
  TickSequenceHelper::FormatTickLabels(labels, values, GetAxisUnits(), false,
                                       format == FORMAT_SCIENTIFIC, width, precision);
}

bool CartesianLineAxisDataSource::IsLogarithmic() const {
  const LineAxisRenderAttribute* attr = GetAttribute();
  const CartesianAxisDetails* det = m_pGroup ? m_pGroup->GetAxisDetails(m_axis) : nullptr;
  return attr != nullptr && det != nullptr && attr->GetAxisScale() == AXIS_LOGARTHMIC &&
         det->m_logRangeValid;
}

bool CartesianLineAxisDataSource::HasDecadeUnits() const {
  const CartesianAxisDetails* det = m_pGroup ? m_pGroup->GetAxisDetails(m_axis) : nullptr;
  return det != nullptr && IsLogarithmic() && Units::UsesStandardMetricQualifier(det->m_niceFut);
}

double CartesianLineAxisDataSource::GetTickSpacing(const PlotAttributeServer* viewServer) const {
  double spacing = 1.0;
  if (const CartesianAxisDetails* det = m_pGroup ? m_pGroup->GetAxisDetails(m_axis) : nullptr)
    spacing = Units::ConvertToSI(det->m_tickSpacing, det->m_dataFut);
  CartesianCurveGroupLayoutAttribute::AxisNumberLayout entry;
  if (FindLayoutEntry(entry, viewServer, m_pGroup, m_axis)) spacing = entry.m_tickSpacing;
  return spacing;
}

void CartesianLineAxisDataSource::GetAxisTitle(AString& text, bool withUnits) const {
  const CartesianAxisDetails* pAxDet = m_pGroup ? m_pGroup->GetAxisDetails(m_axis) : nullptr;
  KX_ASSERT(pAxDet);
  const LineAxisRenderAttribute* attr = GetAttribute();
  AString manual;
  if (attr != nullptr && attr->GetManualTitle(manual))
    text = manual;
  else if (pAxDet != nullptr)
    text = pAxDet->m_name;
  // The labels of a logarithmic axis in a metric unit carry their own units.
  if (!withUnits || pAxDet == nullptr || HasDecadeUnits()) return;
  const UnitDefinition* def = Units::GetUnitDef(pAxDet->m_niceFut);
  if (def == nullptr || def->GetFullUnitType() == Units::knone) return;
  // A title that names its unit already (a Bode gain's "Gain [dB]") names it once.
  const AString unit = L" [" + def->GetUnitString() + L"]";
  if (!text.str().ends_with(unit.str())) text += unit;
}

bool CartesianLineAxisDataSource::GetShownTitle(AString& text, bool titleShown) const {
  text.clear();
  if (titleShown) {
    GetAxisTitle(text, true);
    return true;
  }
  const CartesianAxisDetails* pAxDet = m_pGroup ? m_pGroup->GetAxisDetails(m_axis) : nullptr;
  if (pAxDet == nullptr || !m_namesUnitWithoutTitle || HasDecadeUnits()) return false;
  const UnitDefinition* def = Units::GetUnitDef(pAxDet->m_niceFut);
  if (def == nullptr || def->GetUnitString().empty()) return false;
  text = L"[" + def->GetUnitString() + L"]";
  return true;
}

void CartesianLineAxisDataSource::GetDisplayRange(double& min, double& max) const {
  const LineAxisRenderAttribute* attr = GetAttribute();
  bool autoMin = true, autoMax = true;
  if (attr != nullptr) attr->GetManualDataRange(min, autoMin, max, autoMax);
  const CartesianAxisDetails* pAxDet = m_pGroup ? m_pGroup->GetAxisDetails(m_axis) : nullptr;
  if (!KX_ASSERT(pAxDet)) return;
  if (autoMin) min = Units::ConvertToSI(pAxDet->m_niceMin, pAxDet->m_dataFut);
  if (autoMax) max = Units::ConvertToSI(pAxDet->m_niceMax, pAxDet->m_dataFut);
}

void CartesianLineAxisDataSource::FormatValue(AString& text, double valueSI, int precision,
                                              bool withUnits) const {
  std::vector<AString> labels;
  TickSequenceHelper::FormatTickLabels(labels, {valueSI}, GetAxisUnits(), withUnits, false, 1,
                                       precision);
  text = labels.empty() ? AString() : labels.front();
}
