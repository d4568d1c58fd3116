#include "plot/CurveCartesianAttribute.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/PlotNameTables.h"

const AString CurveCartesianAttribute::kItemName(L"CurveCartesianAttribute");

CurveCartesianAttribute::CurveCartesianAttribute() : m_yAxis(rep::kY1Axis) {}

// Copies start unregistered with undo; the base's copy takes care of it.
CurveCartesianAttribute::CurveCartesianAttribute(const CurveCartesianAttribute&) = default;

CurveCartesianAttribute& CurveCartesianAttribute::operator=(const CurveCartesianAttribute&) = default;

CurveCartesianAttribute::~CurveCartesianAttribute() = default;

const CurveCartesianAttribute* CurveCartesianAttribute::GetDefault() {
  static const CurveCartesianAttribute kDefault;
  return &kDefault;
}

CurveCartesianAttribute* CurveCartesianAttribute::CloneAttribute() const {
  return new CurveCartesianAttribute(*this);
}

void CurveCartesianAttribute::Assign(const MUndoableObject* source) {
  AssignAttribute(*this, source);
}

io::ReadError CurveCartesianAttribute::DoDataExchange(io::CBlock& parent, bool reading) {
  using namespace PlotNameTables;
  io::CBlockPtr sub(GetItemName());
  if (reading) {
    parent >> sub;
    if (!parent.Found()) return io::kReadNotFound;
  }
  io::CBlock& block = *sub;
  io::CReadError err;
  // A missing or unknown name keeps the axis.
  int axis = reading ? -1 : static_cast<int>(m_yAxis);
  io::ReadError r = io::DoDataExchangeEnum(block, reading, L"YAxis",
                                           io::EnumFirstValue{kFirstYAxisValue}, kNumYAxisNames,
                                           YAxisNames(), axis);
  err += r;
  if (reading && r == io::kReadOK) m_yAxis = static_cast<rep::YAxis>(axis);
  if (!reading) parent << sub;
  RecordError(err);
  return err;
}
