/*
 * Keeps two maps keyed by parameter type, one for the digital trace type and one for the data
 * representation. Callers address an entry by type, or by a data source or drawing whose Y column
 * supplies the type. Without such a column a getter answers its fallback and a setter changes
 * nothing. Both maps start from defaults, and reading a saved map restores those defaults before
 * laying the saved pairs over them. Each map is written as a named block of function items holding
 * two integers.
 */
#include "plot/CurveDigitalAttribute.h"

#include <functional>
#include <set>

#include "digitaldata/DigitalUtil.h"
#include "digitaldata/DigitalValueFormatting.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CReadError.h"
#include "kxpost/column/Column.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"

namespace {

// Reads the (parameter type, value) pairs of the function items of a map block. `store`
// checks the value's bound and keeps a pair that passes; a pair out of range is reported and
// skipped.
void ReadPairs(const io::CBlock& block, const std::function<bool(val::ParameterType, int)>& store) {
  // Items are handled one by one, so a bad one costs its own pair and the rest are still read.
  for (const auto& item : block) {
    const io::CBlock_func* func = item->AsFunction();
    if (func == nullptr) {
      KX_FAIL("An item of the digital type map is not a function item");
      continue;
    }
    // The block is const, so the values are extracted from a local copy of the item.
    io::CBlock_func itemBlock(*func);
    io::CBlock_func* itemBlockPtr = &itemBlock;
    // Starting at -1 makes a value that extraction leaves untouched fail the lower bound, here for
    // the type and in `store` for the value.
    int nParamType = -1;
    int nValue = -1;
    *itemBlockPtr >> nParamType;
    KX_ASSERT(itemBlockPtr->Found());
    *itemBlockPtr >> nValue;
    KX_ASSERT(itemBlockPtr->Found());
    // Valid types run from 0 to kNumParamTypes - 1. The test stands before `store` in the
    // condition below, so an out-of-range number is never cast to the enumeration.
    bool typeOK = KX_ASSERT(nParamType < val::kNumParamTypes) && nParamType >= 0;
    if (!typeOK || !store(static_cast<val::ParameterType>(nParamType), nValue))
      KX_FAIL("A pair of the digital type map is out of range");
  }
}

// The parameter type of the source's Y column; false (reported) when it has none.
bool YParameterType(const ICurveDataSource& source, val::ParameterType& type) {
  const Column* yCol = source.GetYColumn();
  if (!KX_ASSERT(yCol != nullptr)) return false;
  type = yCol->GetParameterType();
  return true;
}

bool YParameterType(const ICurveDrawing& drawing, val::ParameterType& type) {
  const ICurveDataSource* source = drawing.GetCurveDataSource();
  // The text in the condition is a non-null literal, so it does not alter the test and just words
  // the assertion.
  if (!KX_ASSERT(source != nullptr && "the curve drawing has a data source")) return false;
  return YParameterType(*source, type);
}

// The map's value for the type; the fallback when it holds none.
template <class Map>
typename Map::mapped_type ValueOf(const Map& map, val::ParameterType type,
                                  typename Map::mapped_type fallback) {
  // Uses find rather than operator[], which would insert an entry and cannot be called on a const
  // map.
  const auto it = map.find(type);
  return it == map.end() ? fallback : it->second;
}

// The map's value for the Y parameter type of a source or drawing; the fallback when it has
// none (reported) or the map holds none for it.
template <class Map, class Item>
typename Map::mapped_type ValueOfYType(const Map& map, const Item& item,
                                       typename Map::mapped_type fallback) {
  // A placeholder; it is used as a key only once YParameterType has replaced it and answered true.
  val::ParameterType type = val::kUnknownParam;
  return YParameterType(item, type) ? ValueOf(map, type, fallback) : fallback;
}

// Sets the map's value for the Y parameter type of a source or drawing; nothing when it has
// none (reported).
template <class Map, class Item>
void SetForYType(Map& map, const Item& item, typename Map::mapped_type value) {
  val::ParameterType type = val::kUnknownParam;
  if (YParameterType(item, type)) map[type] = value;
}

// Writes the type first and the value second, the order in which ReadPairs extracts them. An empty
// map still produces a block, which reads back as the defaults because the Read methods load those
// first.
template <class Map>
void WritePairs(io::CBlock& parent, const wchar_t* blockName, const wchar_t* itemName,
                const Map& map) {
  io::CBlockPtr sub(blockName);
  for (const auto& [type, value] : map) {
    io::CBlock_func item{AString(itemName)};
    item << io::CBlock_value(static_cast<int>(type)) << io::CBlock_value(static_cast<int>(value));
    *sub << item;
  }
  parent << sub;
}

}  // namespace

CurveDigitalAttribute::CurveDigitalAttribute() {
  LoadDTTMapWithDefaults();
  LoadDRTMapWithDefaults();
}

CurveDigitalAttribute::CurveDigitalAttribute(const CurveDigitalAttribute& other)
    : PlotAttributeImpl(other), m_dttMap(other.m_dttMap), m_drtMap(other.m_drtMap) {}

// The base part is assigned before the self-assignment test, which guards just the two maps.
CurveDigitalAttribute& CurveDigitalAttribute::operator=(const CurveDigitalAttribute& other) {
  PlotAttributeImpl::operator=(other);
  if (this != &other) {
    m_dttMap = other.m_dttMap;
    m_drtMap = other.m_drtMap;
  }
  return *this;
}

CurveDigitalAttribute::~CurveDigitalAttribute() {
  m_dttMap.clear();
  m_drtMap.clear();
}

// Clearing first drops entries for types beyond the four set here. The constructor and ReadDTTMap
// both rely on this to start from a known state.
void CurveDigitalAttribute::LoadDTTMapWithDefaults() {
  m_dttMap.clear();
  m_dttMap[val::kIntParam] = DigitalUtil::GetDefaultDigitalTraceType(val::kIntParam);
  m_dttMap[val::kCharParam] = DigitalUtil::GetDefaultDigitalTraceType(val::kCharParam);
  m_dttMap[val::kEnumParam] = DigitalUtil::GetDefaultDigitalTraceType(val::kEnumParam);
  m_dttMap[val::kRecordParam] = kDTT_LITERAL;
}

void CurveDigitalAttribute::LoadDRTMapWithDefaults() {
  m_drtMap.clear();
  for (val::ParameterType type :
       {val::kIntParam, val::kCharParam, val::kEnumParam, val::kRecordParam}) {
    m_drtMap[type] = kDRT_DEFAULT;
  }
}

// A type without an entry, such as one outside the four defaults that was never set, reads as
// kDTT_LITERAL.
DigitalTraceType CurveDigitalAttribute::GetDigitalTraceType(val::ParameterType type) const {
  return ValueOf(m_dttMap, type, kDTT_LITERAL);
}

void CurveDigitalAttribute::SetDigitalTraceType(DigitalTraceType traceType,
                                                val::ParameterType type) {
  m_dttMap[type] = traceType;
}

DigitalTraceType CurveDigitalAttribute::GetDigitalTraceType(const ICurveDataSource& source) const {
  return ValueOfYType(m_dttMap, source, kDTT_LITERAL);
}

void CurveDigitalAttribute::SetDigitalTraceType(DigitalTraceType traceType,
                                                const ICurveDataSource& source) {
  SetForYType(m_dttMap, source, traceType);
}

DigitalTraceType CurveDigitalAttribute::GetDigitalTraceType(const ICurveDrawing& drawing) const {
  return ValueOfYType(m_dttMap, drawing, kDTT_LITERAL);
}

void CurveDigitalAttribute::SetDigitalTraceType(DigitalTraceType traceType,
                                                const ICurveDrawing& drawing) {
  SetForYType(m_dttMap, drawing, traceType);
}

// The fallback kDRT_DEFAULT covers a drawing without a source, a source without a Y column, and a
// type without an entry, so the caller can't tell these apart by the result.
DataRepresentationType CurveDigitalAttribute::GetDataRepresentation(
    const ICurveDrawing& drawing) const {
  return ValueOfYType(m_drtMap, drawing, kDRT_DEFAULT);
}

void CurveDigitalAttribute::SetDataRepresentation(DataRepresentationType representation,
                                                  const ICurveDrawing& drawing) {
  SetForYType(m_drtMap, drawing, representation);
}

DataRepresentationType CurveDigitalAttribute::GetDataRepresentation(val::ParameterType type) const {
  return ValueOf(m_drtMap, type, kDRT_DEFAULT);
}

void CurveDigitalAttribute::SetDataRepresentation(DataRepresentationType representation,
                                                  val::ParameterType type) {
  m_drtMap[type] = representation;
}

// Judges every entry by its own parameter type and stops at the first mismatch; an empty map
// passes. Setters don't make this check, so an unsuitable combination can be stored and shows up
// here.
bool CurveDigitalAttribute::IsValid() const {
  std::set<DigitalTraceType> allowed;
  for (const auto& [type, traceType] : m_dttMap) {
    DigitalUtil::GetAllowedDigitalTraceTypes(allowed, type);
    if (allowed.count(traceType) == 0) return false;
  }
  for (const auto& [type, representation] : m_drtMap) {
    if (!IsDataRepresentationSupported(representation, type)) return false;
  }
  return true;
}

// Because the defaults are loaded first, a type that is absent from the block or whose pair is
// rejected ends at its default. A block with one good pair for kIntParam thus leaves the other
// three types at theirs. When a type occurs twice, the later pair wins.
void CurveDigitalAttribute::ReadDTTMap(const io::CBlock& block) {
  LoadDTTMapWithDefaults();
  ReadPairs(block, [this](val::ParameterType type, int nDtt) {
    // Accepts 0 to kDTT_ENUM. This relies on kDTT_ENUM being the highest trace type: one added
    // after it would be written but rejected on reading until the bound is raised.
    if (!KX_ASSERT(nDtt <= kDTT_ENUM) || nDtt < 0) return false;
    m_dttMap[type] = static_cast<DigitalTraceType>(nDtt);
    return true;
  });
}

void CurveDigitalAttribute::ReadDRTMap(const io::CBlock& block) {
  LoadDRTMapWithDefaults();
  ReadPairs(block, [this](val::ParameterType type, int nDrt) {
    // The same rule with kDRT_DEFAULT as the highest accepted representation.
    if (!KX_ASSERT(nDrt <= kDRT_DEFAULT) || nDrt < 0) return false;
    m_drtMap[type] = static_cast<DataRepresentationType>(nDrt);
    return true;
  });
}

void CurveDigitalAttribute::WriteDTTMap(io::CBlock& block) const {
  WritePairs(block, L"DTTBlock", L"DTTItem", m_dttMap);
}

void CurveDigitalAttribute::WriteDRTMap(io::CBlock& block) const {
  WritePairs(block, L"DRTBlock", L"DRTItem", m_drtMap);
}

// Answers kReadOK in both directions: rejected pairs are reported inside ReadPairs and do not
// reach the caller through the result.
io::ReadError CurveDigitalAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  if (reading) {
    // A missing map block is no read error: the map keeps what it holds.
    io::CBlockPtr dtt(L"DTTBlock");
    block >> dtt;
    if (block.Found()) {
      ReadDTTMap(*dtt);
    } else {
      // Clears the miss before the next lookup, so an absent optional block is not carried on as a
      // failure.
      block.ResetFound(false);
    }
    io::CBlockPtr drt(L"DRTBlock");
    block >> drt;
    if (block.Found()) {
      ReadDRTMap(*drt);
    } else {
      block.ResetFound(false);
    }
  } else {
    // The representation block is written first, while reading asks for the trace type block
    // first; the two are told apart by name.
    WriteDRTMap(block);
    WriteDTTMap(block);
  }
  return io::kReadOK;
}
