#include "plot/EyeMaskDefinition.h"

#include <cfloat>
#include <cmath>

#include "attributes/BlockValueExchange.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_item.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxcore/units/UnitDefinition.h"

namespace {

const wchar_t* const kMaskPointsKey = L"MaskPoints";

// A coordinate the views can place: finite and within single precision, as the device takes
// the polygon's vertices.
bool IsPlaceable(double coordinate) {
  return std::isfinite(coordinate) && std::fabs(coordinate) <= FLT_MAX;
}

AString UnitText(Units::FullUnitType unit) {
  const UnitDefinition* def = Units::GetUnitDef(unit);
  return def != nullptr ? def->GetUnitString() : AString();
}

// The first element of the named argument, or null.
const ScriptArgInfo* FirstOf(const ScriptArgInfo& args, const wchar_t* name) {
  const ScriptArgInfo* named = args.GetElementByName(name);
  return named != nullptr ? named->GetElement(0) : nullptr;
}

}  // namespace

EyeMaskDefinition::EyeMaskDefinition()
    : m_xUnits(Units::kNanosecond),
      m_yUnits(Units::kVolt),
      m_showLimits(false),
      m_upperLimit(1.0),
      m_lowerLimit(0.0) {
  ReadUndoableFromStorage();
}

EyeMaskDefinition::EyeMaskDefinition(const EyeMaskDefinition& other)
    : MUndoableObject(other),
      io::CStreamio_block_object(other),
      m_xUnits(other.m_xUnits),
      m_yUnits(other.m_yUnits),
      m_showLimits(other.m_showLimits),
      m_upperLimit(other.m_upperLimit),
      m_lowerLimit(other.m_lowerLimit),
      m_maskPoints(other.m_maskPoints) {
  ReadUndoableFromStorage();
}

// Every base and field as it stands in the other, in order.
EyeMaskDefinition& EyeMaskDefinition::operator=(const EyeMaskDefinition& other) = default;

EyeMaskDefinition::~EyeMaskDefinition() = default;

void EyeMaskDefinition::SetUnits(Units::FullUnitType xUnits, Units::FullUnitType yUnits) {
  m_xUnits = xUnits;
  m_yUnits = yUnits;
}

void EyeMaskDefinition::SetLimits(double upper, double lower) {
  m_upperLimit = upper;
  m_lowerLimit = lower;
}

void EyeMaskDefinition::GetScriptArgInfo(ScriptArgInfo& args) const {
  std::vector<double> points;
  points.reserve(m_maskPoints.size() * 2);
  for (const MaskPoint& p : m_maskPoints) {
    points.push_back(p.first);
    points.push_back(p.second);
  }
  args.AddElement(ScriptArgInfo(m_showLimits, L"ShowLimits"));
  args.AddElement(ScriptArgInfo(m_upperLimit, L"UpperLimit"));
  args.AddElement(ScriptArgInfo(m_lowerLimit, L"LowerLimit"));
  args.AddElement(ScriptArgInfo(UnitText(m_xUnits), L"XUnits"));
  args.AddElement(ScriptArgInfo(UnitText(m_yUnits), L"YUnits"));
  args.AddElement(ScriptArgInfo(points, kMaskPointsKey));
}

bool EyeMaskDefinition::ReadFromScriptArgInfo(const ScriptArgInfo& args) {
  bool any = false;
  if (const ScriptArgInfo* arg = FirstOf(args, L"ShowLimits")) {
    arg->GetData(m_showLimits);
    any = true;
  }
  if (const ScriptArgInfo* arg = FirstOf(args, L"UpperLimit")) {
    arg->GetData(m_upperLimit);
    any = true;
  }
  if (const ScriptArgInfo* arg = FirstOf(args, L"LowerLimit")) {
    arg->GetData(m_lowerLimit);
    any = true;
  }
  for (auto [name, unit] : {std::pair{L"XUnits", &m_xUnits}, std::pair{L"YUnits", &m_yUnits}}) {
    if (const ScriptArgInfo* arg = FirstOf(args, name)) {
      AString text;
      if (arg->GetData(text)) *unit = Units::GetFullUnitType(text, Units::kNumberType);
      any = true;
    }
  }
  if (const ScriptArgInfo* arg = FirstOf(args, kMaskPointsKey)) {
    std::vector<double> values;
    if (arg->GetData(values)) {
      m_maskPoints.clear();
      for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        m_maskPoints.emplace_back(values[i], values[i + 1]);
    }
    any = true;
  }
  return any;
}

MUndoableObject* EyeMaskDefinition::Clone() const { return new EyeMaskDefinition(*this); }

void EyeMaskDefinition::Assign(const MUndoableObject* source) {
  const auto* other = dynamic_cast<const EyeMaskDefinition*>(source);
  if (other != nullptr && other != this) *this = *other;
}

io::ReadError EyeMaskDefinition::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, GetItemName(), [&](io::CBlock& sub) {
    io::CReadError err;
    err += DoDataExchangeSaved(sub, reading, L"UpperLimit", m_upperLimit);
    err += DoDataExchangeSaved(sub, reading, L"LowerLimit", m_lowerLimit);
    err += DoDataExchangeFlag(sub, reading, L"ShowLimits", m_showLimits);
    Units::FullUnitType xUnits = m_xUnits;
    Units::FullUnitType yUnits = m_yUnits;
    err += DoDataExchangeUnits(sub, reading, L"XUnits", xUnits);
    err += DoDataExchangeUnits(sub, reading, L"YUnits", yUnits);
    SetUnits(xUnits, yUnits);
    // Only a damaged item counts: the points add nothing to a good read.
    const io::ReadError points = DoDataExchangePoints(sub, reading);
    if (points == io::kReadFailed || points == io::kReadNotTaken) err += points;
    return err;
  });
}

io::ReadError EyeMaskDefinition::DoDataExchangePoints(io::CBlock& block, bool reading) {
  if (!reading) {
    io::CBlockFuncPtr item(kMaskPointsKey);
    *item << io::CBlock_value(static_cast<unsigned int>(m_maskPoints.size()));
    for (const MaskPoint& p : m_maskPoints)
      *item << io::CBlock_value(p.first) << io::CBlock_value(p.second);
    block << item;
    return io::kReadOK;
  }
  io::CBlockFuncPtr item(kMaskPointsKey);
  block >> item;
  if (!block.Found()) {
    block.ResetFound(true);
    m_maskPoints.clear();
    return io::kReadNotFound;
  }
  // The item holds the count, then x and y of each point. The points are what the item holds,
  // read whole into a temporary: a point the views cannot place and a value left without its
  // pair are dropped, and the count follows the points kept. Damage is said once, with the
  // first damaged value: the file saved back holds the points kept, and their count.
  const std::size_t size = item->Size();
  const std::size_t pairs = size > 0 ? (size - 1) / 2 : 0;
  const io::CBlock_item* firstDropped = nullptr;
  std::vector<MaskPoint> points;
  points.reserve(pairs);
  for (std::size_t i = 0; i < pairs; ++i) {
    const io::CBlock_item* x = item->Item(1 + 2 * i);
    const io::CBlock_item* y = item->Item(2 + 2 * i);
    MaskPoint p{};
    const bool xPlaced = x->GetValue(p.first) && IsPlaceable(p.first);
    const bool yPlaced = y->GetValue(p.second) && IsPlaceable(p.second);
    if (xPlaced && yPlaced)
      points.push_back(p);
    else if (firstDropped == nullptr)
      firstDropped = xPlaced ? y : x;
  }
  if (firstDropped == nullptr && size > 0 && (size - 1) % 2 != 0)
    firstDropped = item->Item(size - 1);
  // Read at full width: a count beyond any int is a wrong count like any other.
  const io::CBlock_item* countItem = item->Item(0);
  long count = -1;
  const bool countRight = countItem != nullptr && countItem->GetValue(count) && count >= 0 &&
                          static_cast<std::size_t>(count) == pairs;
  m_maskPoints = std::move(points);
  if (countRight && firstDropped == nullptr) return io::kReadOK;
  const AString taken = !countRight ? AString::Format(L"%zu", m_maskPoints.size()) : AString(L"-");
  PlotUtils::PostMessage(
      1, kSavedValueRepaired, -1,
      {kMaskPointsKey, SavedItemText(countRight ? firstDropped : countItem), taken}, nullptr);
  return io::kReadNotTaken;
}
