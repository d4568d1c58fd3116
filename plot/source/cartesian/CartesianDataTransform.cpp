/*
 * Converts values between SI, an axis's data unit and the normalised axis coordinate, for single
 * values, points, all Y axes at once and whole vectors. Each conversion first resolves the axis
 * into its details and a log flag, then applies the linear or logarithmic formula in the data
 * unit, with SI conversion on the outer side. Errors travel through the err argument: conversions
 * to normalised values clear it first, while conversions from normalised values stop if it is
 * already set, so chained calls keep the first failure.
 */
#include "cartesian/CartesianDataTransform.h"

#include <cmath>
#include <limits>

#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/LineAxisRenderAttribute.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What one conversion needs of an axis; null details when the axis does not resolve.
struct Axis {
  const CartesianAxisDetails* det = nullptr;
  // Meaningful only when det is set, since a failed resolve leaves it false.
  bool log = false;
};

// The attribute first (missing: error 2), then the incoming error must be clear, then the
// details (missing: error 2).
Axis Resolve(const ICartesianCurveGroup& group, int axis, int& err) {
  Axis out;
  const auto type = static_cast<CartesianAxisType>(axis);
  const LineAxisRenderAttribute* attr = group.GetAxisAttribute(type);
  if (attr == nullptr) {
    err = CartesianDataTransform::NO_AXIS_ERROR;
    return out;
  }
  constexpr int NO_TRANSFORM_ERROR = CartesianDataTransform::NO_TRANSFORM_ERROR;
  KX_ASSERT(err == NO_TRANSFORM_ERROR);
  const CartesianAxisDetails* det = group.GetAxisDetails(type);
  if (det == nullptr) {
    err = CartesianDataTransform::NO_AXIS_ERROR;
    return out;
  }
  out.det = det;
  // Every scale other than AXIS_LINEAR is handled with the logarithmic formulas.
  out.log = attr->GetAxisScale() != AXIS_LINEAR;
  return out;
}

// A zero current range cannot be normalised: NaN, like every value that cannot be computed
// (dividing would hand infinities to cameras and ticks).
double LinearToNormalized(double value, const CartesianAxisDetails& det) {
  return DataUtil::NormalizedBetween(value, det.m_dataMinUN, det.m_dataMaxUN);
}

double LogToNormalized(double value, const CartesianAxisDetails& det) {
  // Written as a negation so that NaN is caught together with zero and negative values.
  if (!(value > 0)) return kNaN;
  // The share of the axis's decades that lies below the value: with a range of 1 to 1000, the
  // value 10 is one decade out of three, so about 0.333.
  return DataUtil::DecadesBetween(det.m_logMin, value) /
         DataUtil::DecadesBetween(det.m_logMin, det.m_logMax);
}

double ValueToNormalized(double value, const Axis& a) {
  return a.log ? LogToNormalized(value, *a.det) : LinearToNormalized(value, *a.det);
}

double NormalizedToValue(double n, const Axis& a) {
  const CartesianAxisDetails& d = *a.det;
  if (a.log) {
    // The inverse of LogToNormalized: with a range of 1 to 1000, n = 0.5 is 1.5 decades, which
    // gives about 31.6.
    const double decades = n * DataUtil::DecadesBetween(d.m_logMin, d.m_logMax);
    // For example, a minimum of 1e-300 and 400 decades make the power infinite, yet the true value
    // is 10 to the power -300 + 400, which is 1e100.
    const double value = d.m_logMin * std::pow(10.0, decades);
    // Hundreds of decades from the minimum, the power alone leaves the double range where the
    // value does not: then the logarithms are added.
    if ((std::isinf(value) || value == 0) && std::isfinite(decades))
      return std::pow(10.0, std::log10(d.m_logMin) + decades);
    return value;
  }
  return DataUtil::ValueBetween(n, d.m_dataMinUN, d.m_dataMaxUN);
}

}  // namespace

double CartesianDataTransform::SIToNormalized(double si, int axis, int& err) const {
  err = NO_TRANSFORM_ERROR;
  const Axis a = Resolve(m_group, axis, err);
  if (a.det == nullptr) return kNaN;
  // The axis range is held in the data unit, so the SI value has to be converted before it is
  // compared with that range.
  return ValueToNormalized(Units::ConvertFromSI(si, a.det->m_dataFut), a);
}

double CartesianDataTransform::AxisToNormalized(double value, int axis, int& err) const {
  err = NO_TRANSFORM_ERROR;
  const Axis a = Resolve(m_group, axis, err);
  if (a.det == nullptr) return kNaN;
  return ValueToNormalized(value, a);
}

double CartesianDataTransform::NormalizedToAxis(double n, int axis, int& err) const {
  // An error already set is left as it is, so the caller sees the first failure of a chain.
  // Callers must therefore start with err cleared.
  if (err != NO_TRANSFORM_ERROR) return kNaN;
  const Axis a = Resolve(m_group, axis, err);
  if (a.det == nullptr) return kNaN;
  return NormalizedToValue(n, a);
}

double CartesianDataTransform::NormalizedToSI(double n, int axis, int& err) const {
  if (err != NO_TRANSFORM_ERROR) return kNaN;
  const Axis a = Resolve(m_group, axis, err);
  if (a.det == nullptr) return kNaN;
  return Units::ConvertToSI(NormalizedToValue(n, a), a.det->m_dataFut);
}

void CartesianDataTransform::NormalizedPointToSI(double& x, double& y, double nx, double ny,
                                                 int yAxis, int& err) const {
  const double sx = NormalizedToSI(nx, AXIS_X, err);
  const double sy = NormalizedToSI(ny, yAxis, err);
  // If X fails, the Y call returns at once because err is set. Either failure leaves x and y as
  // the caller had them.
  if (err != NO_TRANSFORM_ERROR) return;
  x = sx;
  y = sy;
}

void CartesianDataTransform::NormalizedToSIAllAxes(double& x, double y[4], bool valid[4], double nx,
                                                   double ny, int& err) const {
  x = kNaN;
  for (int i = 0; i < 4; ++i) {
    y[i] = kNaN;
    valid[i] = false;
  }
  x = NormalizedToSI(nx, AXIS_X, err);
  if (err != NO_TRANSFORM_ERROR) return;
  for (int i = 0; i < 4; ++i) {
    // Each Y axis has its own error, so a missing one leaves NaN and false in its slot without
    // stopping the others or reaching the caller's err.
    int axisErr = NO_TRANSFORM_ERROR;
    // Y axes are numbered from 1, so slot 0 holds axis 1 and slot 3 holds axis 4.
    const double v = NormalizedToSI(ny, i + 1, axisErr);
    if (axisErr != NO_TRANSFORM_ERROR) continue;
    y[i] = v;
    valid[i] = true;
  }
}

bool CartesianDataTransform::SIPointToNormalized(double& nx, double& ny, double x, double y,
                                                 int yAxis, int& err) const {
  err = NO_TRANSFORM_ERROR;
  const double a = SIToNormalized(x, AXIS_X, err);
  if (err != NO_TRANSFORM_ERROR) return false;
  const double b = SIToNormalized(y, yAxis, err);
  if (err != NO_TRANSFORM_ERROR) return false;
  // Written only once both axes have succeeded. A non-positive value on a log axis is not an
  // error, so the result can be true with a NaN in nx or ny.
  nx = a;
  ny = b;
  return true;
}

void CartesianDataTransform::NormalizedVectorsToSI(std::vector<double>& xs, std::vector<double>& ys,
                                                   const std::vector<double>& nxs,
                                                   const std::vector<double>& nys, int yAxis,
                                                   int& err) const {
  if (err != NO_TRANSFORM_ERROR) return;
  if (nxs.size() != nys.size()) {
    err = TRANSFORM_ERROR_INPUT;
    return;
  }
  // Both axes are resolved before anything is converted, so a failure leaves xs and ys untouched.
  const Axis ax = Resolve(m_group, AXIS_X, err);
  if (ax.det == nullptr) {
    err = NO_AXIS_ERROR;
    return;
  }
  const Axis ay = Resolve(m_group, yAxis, err);
  if (ay.det == nullptr) {
    err = NO_AXIS_ERROR;
    return;
  }
  auto convert = [](std::vector<double>& out, const std::vector<double>& in, const Axis& a) {
    // Looked up once per vector, as the unit is the same for all its elements.
    const UnitDefinition* pUdef = Units::GetUnitDef(a.det->m_dataFut);
    if (!KX_ASSERT(pUdef)) pUdef = Units::GetUnitDef(Units::knone);
    const UnitDefinition* def = pUdef;
    // The output may be the input vector itself. That works because each element is read before it
    // is overwritten and does not depend on the others.
    if (&out != &in) out.resize(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      const double v = NormalizedToValue(in[i], a);
      out[i] = def != nullptr ? def->ConvertToSI(v) : v;
    }
  };
  convert(xs, nxs, ax);
  convert(ys, nys, ay);
}
