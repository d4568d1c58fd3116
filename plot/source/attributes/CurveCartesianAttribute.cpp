/*
 * Holds the Y axis a curve belongs to, Y1 until told otherwise, and exchanges it with a block by
 * name rather than by number.
 */
#include "plot/CurveCartesianAttribute.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/PlotNameTables.h"

CurveCartesianAttribute::CurveCartesianAttribute() : m_yAxis(rep::kY1Axis) {}

CurveCartesianAttribute::~CurveCartesianAttribute() = default;

io::ReadError CurveCartesianAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  using namespace PlotNameTables;
  io::CReadError err;
  // A missing or unknown name keeps the axis.
  int axis = static_cast<int>(m_yAxis);
  io::ReadError r =
      DoDataExchangeSavedName(block, reading, L"YAxis", io::EnumFirstValue{kFirstYAxisValue},
                              kNumYAxisNames, YAxisNames(), axis);
  err += r;
  // The field changes only after a clean read; `r` is kept apart from `err` so that this test sees
  // the one result.
  if (reading && r == io::kReadOK) m_yAxis = static_cast<rep::YAxis>(axis);
  return err;
}
