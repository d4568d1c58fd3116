/*
 * Finds where a sweep value falls among a curve's samples and reads a plotted component there. A
 * caller first gets a Place, from AtSample or FindPlace, and hands it to ComponentAt, which reads
 * the samples on both sides through ValueAt, interpolates and then extracts the component. The
 * continuous angle also needs the samples before the place, which ContinuousAngleAt walks. The
 * constructor settles how the Y column is read: double and complex columns directly, other types
 * through a copy as doubles.
 */
#include "engine/CurveSampleReader.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Cang.h"
#include "kxcore/units/Value.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"

namespace {

constexpr int kXColumn = 0;
constexpr int kYColumn = 1;
constexpr int kPhase = 3;
// ComponentAt handles this code itself instead of passing it to DataUtil, because an unwrapped
// angle depends on the earlier samples and not on one value alone.
constexpr int kContinuousAngle = 4;

// NaN in either part makes a value undefined; an infinite value still counts as defined.
bool IsDefined(const std::complex<double>& v) {
  return !std::isnan(v.real()) && !std::isnan(v.imag());
}

}  // namespace

// The sweep fields stay 0 here, which is enough because Interpolate returns before it reads them
// when the place is on a sample.
CurveSampleReader::Place CurveSampleReader::AtSample(std::size_t index) {
  return Place{.m_index = index, .m_next = index};
}

bool CurveSampleReader::FindPlace(Place& out, const IPlotDoc& doc, long sourceID, double sweep) {
  return FindPlaceWith(
      out, sweep,
      [&](unsigned& index, double value, bool nearest) {
        return doc.GetDataIndexFromPrimarySweepValue(index, Value(value, Units::knone), sourceID,
                                                     nearest);
      },
      [&](double& value, unsigned index) {
        Value v;
        if (!doc.GetPrimarySweepValueFromDataIndex(v, index, sourceID)) return false;
        value = v.GetValue();
        return true;
      });
}

double CurveSampleReader::Interpolate(const Place& place, double v0, double v1) {
  // On a sample both sweep values are equal, so the slope below would divide by zero.
  if (place.IsOnSample()) return v0;
  // numpy.interp's form: the slope times the distance from the lower sample.
  const double slope = (v1 - v0) / (place.m_sweep1 - place.m_sweep0);
  // Values 10 and 20 at sweeps 2 and 4 have slope 5, so sweep 2.5 gives 5 * 0.5 + 10 = 12.5.
  return slope * (place.m_sweep - place.m_sweep0) + v0;
}

CurveSampleReader::CurveSampleReader(const ICurveDataSource& source)
    : m_x(source.GetXColumn()),
      m_y(source.GetYColumn()),
      m_loaded({source.GetXColumn(), source.GetYColumn()}) {
  if (m_y != nullptr && dynamic_cast<const DoubleColumn*>(m_y) == nullptr &&
      dynamic_cast<const ComplexColumn*>(m_y) == nullptr) {
    // m_loaded is built before this body runs, so the columns are held while they are copied. If
    // the conversion returns false, ValueAt finds no way to read Y and fails for each Y sample.
    m_yAsDoubles = m_y->GetDoubleValues(m_yDoubles);
  }
}

std::size_t CurveSampleReader::GetSampleCount() const {
  // A missing column counts as no samples, so the index check in ValueAt fails before either
  // pointer is used.
  if (m_x == nullptr || m_y == nullptr) return 0;
  return std::min(m_x->GetCount(), m_y->GetCount());
}

bool CurveSampleReader::ValueAt(std::complex<double>& out, int column, std::size_t index) const {
  if (index >= GetSampleCount()) return false;
  if (column == kXColumn) {
    double v = 0.0;
    if (!m_x->GetValue(index, v)) return false;
    out = {v, 0.0};
    return true;
  }
  if (const auto* real = dynamic_cast<const DoubleColumn*>(m_y)) {
    double v = 0.0;
    if (!real->GetValue(index, v)) return false;
    out = {v, 0.0};
    return true;
  }
  if (m_yAsDoubles) {
    if (index >= m_yDoubles.size()) return false;
    out = {m_yDoubles[index], 0.0};
    return true;
  }
  if (const auto* complex = dynamic_cast<const ComplexColumn*>(m_y)) {
    AComplex<double> v;
    if (!complex->GetValue(index, v)) return false;
    out = {v.re, v.im};
    return true;
  }
  return false;
}

bool CurveSampleReader::ContinuousAngleAt(double& out, int column, std::size_t index) const {
  // The angle unwraps from the first sample of the defined run that holds this one, as the
  // curve build unwraps each run.
  std::complex<double> v;
  if (!ValueAt(v, column, index) || !IsDefined(v)) return false;
  // With sample 3 undefined and index 6, this walks back to 4 and stops; v is only scratch space
  // here.
  std::size_t first = index;
  while (first > 0 && ValueAt(v, column, first - 1) && IsDefined(v)) --first;
  std::vector<double> angles;
  if (column == kXColumn) {
    core::Cang(m_x->GetValues(), first, index, angles);
  } else if (const auto* real = dynamic_cast<const DoubleColumn*>(m_y)) {
    core::Cang(real->GetValues(), first, index, angles);
  } else if (const auto* complex = dynamic_cast<const ComplexColumn*>(m_y)) {
    core::Cang(complex->GetValues(), first, index, angles);
  } else if (m_yAsDoubles) {
    core::Cang(m_yDoubles, first, index, angles);
  }
  // One angle is expected per sample from first to index, both included: 4 to 6 needs 3. A column
  // type that no branch handles leaves the list empty and fails here too.
  if (angles.size() != index - first + 1) return false;
  out = angles.back();
  return true;
}

bool CurveSampleReader::ComponentAt(double& out, const BaseCurveBuilder::ComponentSource& source,
                                    const Place& place) const {
  if (!KX_ASSERT((source.m_column == kXColumn || source.m_column == kYColumn) &&
                 "a component comes from the X or the Y column"))
    return false;
  std::complex<double> v0, v1;
  if (!ValueAt(v0, source.m_column, place.m_index) || !ValueAt(v1, source.m_column, place.m_next))
    return false;
  // A digital signal (whole numbers, characters, enum codes) holds its value until its next
  // sample.
  const bool held = source.m_column == kYColumn && m_yAsDoubles;
  // The parts are interpolated before the component is taken: half-way between 1 and i lies 0.5 +
  // 0.5i, whose magnitude is about 0.707, not 1.
  const std::complex<double> v =
      held ? v0
           : std::complex<double>{Interpolate(place, v0.real(), v1.real()),
                                  Interpolate(place, v0.imag(), v1.imag())};
  const bool complex = source.m_column == kYColumn && dynamic_cast<const ComplexColumn*>(m_y);
  auto component = [complex](int code, const std::complex<double>& value) {
    return complex ? DataUtil::ExtractComplexComponent(
                         code, DataUtil::Complex(value.real(), value.imag()))
                   : DataUtil::ExtractRealComponent(code, value.real());
  };
  if (source.m_component != kContinuousAngle) {
    out = component(source.m_component, v);
    return true;
  }
  double unwrapped = 0.0;
  if (!ContinuousAngleAt(unwrapped, source.m_column, place.m_index)) return false;
  // The angle between the samples: the turn of the interpolated value nearest the lower one's.
  const double angle = component(kPhase, v);
  const double turn = 2.0 * std::numbers::pi;
  // With an unwrapped angle of 7.0 at the lower sample and a phase of 0.9 here, round(6.1 / 6.283)
  // is 1, so the result is about 7.183.
  out = angle + turn * std::round((unwrapped - angle) / turn);
  return true;
}
