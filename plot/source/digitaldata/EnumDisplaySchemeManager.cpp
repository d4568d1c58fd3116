/*
 * Holds one owned display scheme per trace id, makes default schemes on demand, and carries the
 * schemes through edits, garbage collection, paste and storage. A lookup stores a default when
 * none is held yet, so even const calls can grow the map. DoUpdate relies on this: it looks a
 * changed trace up first, then overwrites the scheme in place if its values no longer match the
 * type. Reading and writing share one format, a child block per trace named by its decimal id. The
 * map owns its pointers until they are deleted or handed to an undo record.
 */
#include "plot/EnumDisplaySchemeManager.h"

#include <memory>
#include <set>
#include <utility>

#include "digitaldata/DigitalChecks.h"
#include "digitaldata/EnumDisplaySchemeDeltaState.h"
#include "digitaldata/EnumSchemeNames.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/ELineStyle.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotTracePasteContext.h"
#include "plot/IReportDefinitionCmdInfo.h"
#include "plot/PlotCommandInfoLookup.h"

namespace {

// Red sits in the lowest byte, then green, then blue, so (0, 0, 255) gives 16711680. Each part
// must stay within 0 to 255, or it would carry into the next colour.
constexpr COLORREF SchemeRGB(int r, int g, int b) {
  return static_cast<COLORREF>(r + 256 * g + 65536 * b);
}

// The nine-valued default, by position in the type's order.
constexpr EnumValueDisplayEntry kNineValueDefaults[9] = {
    {SchemeRGB(255, 0, 0), LINESTYLE_SOLID, 0.5, -1},
    {SchemeRGB(255, 0, 0), LINESTYLE_SOLID, 0.5, -1},
    {SchemeRGB(0, 255, 0), LINESTYLE_SOLID, 0.0, 0},
    {SchemeRGB(0, 255, 0), LINESTYLE_SOLID, 1.0, 1},
    {SchemeRGB(0, 0, 255), LINESTYLE_SOLID, 0.5, -1},
    {SchemeRGB(255, 0, 0), LINESTYLE_DASH, 0.5, -1},
    {SchemeRGB(111, 111, 111), LINESTYLE_DASH, 0.0, 0},
    {SchemeRGB(111, 111, 111), LINESTYLE_DASH, 1.0, 1},
    {SchemeRGB(0, 0, 255), LINESTYLE_DASH, 0.5, -1},
};
// The two-valued default: black steps at the bottom and the top of the row.
constexpr EnumValueDisplayEntry kTwoValueDefaults[2] = {
    {SchemeRGB(0, 0, 0), LINESTYLE_SOLID, 0.0, 0},
    {SchemeRGB(0, 0, 0), LINESTYLE_SOLID, 1.0, 1},
};
// Every other count of values.
constexpr EnumValueDisplayEntry kOtherDefault = {SchemeRGB(0, 0, 0), LINESTYLE_DASH, 0.5, -1};

void SetEntry(EnumDisplayScheme& scheme, int value, const EnumValueDisplayEntry& entry) {
  scheme.SetColor(value, entry.m_color);
  scheme.SetLineStyle(value, entry.m_lineStyle);
  scheme.SetRelativeLineHeight(value, entry.m_relativeLineHeight);
  scheme.SetBusContribution(value, entry.m_busContribution);
}

}  // namespace

// The map itself deletes its schemes, which is why the manager's destructor can be defaulted. A
// scheme moved to an undo record must be erased from the map first, or both would delete it.
EnumDisplaySchemeManager::SchemeMap::~SchemeMap() {
  for (auto& [trDefID, scheme] : *this) delete scheme;
}

EnumDisplaySchemeManager::EnumDisplaySchemeManager(IPlotDisplayDataManager* displayMgr)
    : m_pDisplayMgr(displayMgr) {}

EnumDisplaySchemeManager::~EnumDisplaySchemeManager() = default;

IPlotOwner* EnumDisplaySchemeManager::GetOwner() const {
  return m_pDisplayMgr ? m_pDisplayMgr->GetIPlotOwner() : nullptr;
}

const EnumDisplayScheme* EnumDisplaySchemeManager::FindScheme(long traceID) const {
  auto it = m_displaySchemes.find(traceID);
  return it == m_displaySchemes.end() ? nullptr : it->second;
}

// Takes ownership of the scheme. A new id starts with a null slot, which delete ignores; setting
// the pointer already held must not delete it, hence the comparison.
void EnumDisplaySchemeManager::SetScheme(long traceID, EnumDisplayScheme* scheme) {
  EnumDisplayScheme*& held = m_displaySchemes[traceID];
  if (held != scheme) delete std::exchange(held, scheme);
}

EnumDisplayScheme* EnumDisplaySchemeManager::SetSchemeForTrace(const EnumDisplayScheme& scheme,
                                                               long trDefID) const {
  // The copy is made before the held scheme is deleted, so the argument may be the very scheme
  // being replaced. The result stays owned by the map.
  auto copy = std::make_unique<EnumDisplayScheme>(scheme);
  EnumDisplayScheme*& held = m_displaySchemes[trDefID];
  delete std::exchange(held, copy.release());
  return held;
}

const EnumDisplayScheme* EnumDisplaySchemeManager::GetEnumDisplaySchemeForTrace(
    long trDefID) const {
  return GetEnumDisplaySchemeForTraceForEdit(trDefID);
}

EnumDisplayScheme* EnumDisplaySchemeManager::GetEnumDisplaySchemeForTraceForEdit(
    long trDefID) const {
  // A scheme already held is returned without comparing it to the trace's current type; DoUpdate
  // makes that comparison. If the owner gives no enum type for the trace, the result is null and
  // nothing is stored.
  auto it = m_displaySchemes.find(trDefID);
  if (it != m_displaySchemes.end()) return it->second;
  IPlotOwner* pOwner = GetOwner();
  if (!KX_ASSERT(pOwner)) return nullptr;
  postp::EnumTypeInfo type;
  if (!pOwner->GetEnumTypeInfo(type, trDefID, id::invalidID)) return nullptr;
  EnumDisplayScheme scheme;
  GetDefaultSchemeForEnumType(scheme, type);
  SetSchemeForTrace(scheme, trDefID);
  it = m_displaySchemes.find(trDefID);
  if (!DIGITAL_CHECK(it != m_displaySchemes.end(), "it!=m_displaySchemes.end()")) return nullptr;
  return it->second;
}

bool EnumDisplaySchemeManager::EditEnumDisplaySchemeForTrace(const EnumDisplayScheme& scheme,
                                                             long trDefID,
                                                             IVelmarCommand* command) {
  return EditEnumDisplaySchemeForTraces(scheme, std::vector<long>{trDefID}, command);
}

// Changes schemes that exist and creates none. Traces are handled in list order, and the first one
// without a scheme ends the call with false.
bool EnumDisplaySchemeManager::EditEnumDisplaySchemeForTraces(const EnumDisplayScheme& scheme,
                                                              const std::vector<long>& trDefIDs,
                                                              IVelmarCommand* command) {
  if (!DIGITAL_CHECK(!trDefIDs.empty(), "0")) return false;
  for (long trDefID : trDefIDs) {
    auto it = m_displaySchemes.find(trDefID);
    if (it == m_displaySchemes.end()) {
      return DIGITAL_CHECK(false,
                           "!\"No enum-scheme to edit! should have gotten added in DoUpdate, "
                           "potentially corrupt command stack\"");
    }
    // The scheme must be registered for undo before Assign overwrites it, so that its old content
    // is what undo sees. Assign keeps the object itself, so pointers to it stay valid.
    if (command) command->AddObjectToUndo(it->second);
    it->second->Assign(&scheme);
  }
  return true;
}

// Brings the schemes in line with the traces a command changed. If a trace's type goes from values
// {0, 1} to {0, 1, 2}, the sets differ and the scheme gets the defaults for three values. Traces
// without an enum type are passed over here; DoGarbageCollection removes their schemes.
void EnumDisplaySchemeManager::DoUpdate(IVelmarCommand* command) {
  IPlotOwner* owner = GetOwner();
  rep::IReportDefinitionCmdInfo* record = GetReportDefinitionCmdInfo(command, owner);
  if (!record) return;
  std::set<long> traceIDs;
  record->GetChangedTraceIDs(traceIDs, owner->GetID());
  for (long trDefID : traceIDs) {
    postp::EnumTypeInfo type;
    if (!owner->GetEnumTypeInfo(type, trDefID, id::invalidID)) continue;
    // This lookup also creates a missing scheme, so the edit below finds one in the map. A scheme
    // created here comes from the same type and needs no edit.
    const EnumDisplayScheme* scheme = GetEnumDisplaySchemeForTrace(trDefID);
    if (!scheme || IsSchemeApplicableForEnumType(*scheme, type)) continue;
    EnumDisplayScheme defaults;
    GetDefaultSchemeForEnumType(defaults, type);
    const bool ret_val = EditEnumDisplaySchemeForTraces(defaults, {trDefID}, command);
    KX_ASSERT(ret_val);
  }
}

void EnumDisplaySchemeManager::DoSynchronize(IVelmarCommand*) {}

// A scheme stays if its id is awaited, or if its trace still exists and still has an enum type.
// Undo records may still point to a scheme deleted here; they compare serial numbers before
// deleting, so they leave it alone.
void EnumDisplaySchemeManager::DoGarbageCollection(const std::set<long>& awaited) {
  IPlotOwner* owner = GetOwner();
  if (!KX_ASSERT(owner && "Garbage is told from the owner's traces")) return;
  std::vector<long> ids;
  owner->GetTraceIDs(ids);
  const std::set<long> traces(ids.begin(), ids.end());
  for (auto it = m_displaySchemes.begin(); it != m_displaySchemes.end();) {
    postp::EnumTypeInfo type;
    if (awaited.contains(it->first) ||
        (traces.count(it->first) && owner->GetEnumTypeInfo(type, it->first, id::invalidID))) {
      ++it;
      continue;
    }
    delete it->second;
    // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
    it = m_displaySchemes.erase(it);
  }
}

// The number of values picks the table, and the position in the type's order, not the value, picks
// the row. Values {4, 7} give 4 the bottom step (height 0.0, bus 0) and 7 the top one (1.0, 1);
// three values all get kOtherDefault. A table is indexed only when its size equals the count, so i
// stays in range.
void EnumDisplaySchemeManager::GetDefaultSchemeForEnumType(EnumDisplayScheme& scheme,
                                                           const postp::EnumTypeInfo& type) {
  std::vector<int> values;
  type.GetEnumValueParams(values);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const EnumValueDisplayEntry& entry = values.size() == 2   ? kTwoValueDefaults[i]
                                         : values.size() == 9 ? kNineValueDefaults[i]
                                                              : kOtherDefault;
    SetEntry(scheme, values[i], entry);
  }
}

// Compared as sets, so order and repeats do not matter: {1, 0} matches {0, 1}, while one value
// more or less makes the scheme unsuitable.
bool EnumDisplaySchemeManager::IsSchemeApplicableForEnumType(const EnumDisplayScheme& scheme,
                                                             const postp::EnumTypeInfo& type) {
  std::set<int> schemeValues, typeValues;
  scheme.GetEnumValueParams(schemeValues);
  type.GetEnumValueParams(typeValues);
  return schemeValues == typeValues;
}

io::ReadError EnumDisplaySchemeManager::DoDataExchange(io::CBlock& block, bool reading) {
  if (reading) return Read(block, nullptr);
  Write(block, nullptr);
  return io::kReadOK;
}

io::ReadError EnumDisplaySchemeManager::CopyAttributesOfDataSources(
    io::CBlock& block, const std::vector<long>& dataSourceIDs) const {
  Write(block, &dataSourceIDs);
  return io::kReadOK;
}

io::ReadError EnumDisplaySchemeManager::PasteAttributesOfDataSources(IVelmarCommand* command,
                                                                     io::CBlock& block) {
  if (!command) return Read(block, nullptr);
  // The state is created as already done (1), because Read changes the map while it fills the
  // record.
  auto record = std::make_unique<EnumDisplaySchemeDeltaState>(&m_displaySchemes, 1);
  const io::ReadError result = Read(block, record.get());
  // This also runs after a failed read, since schemes placed before the error are in the map and
  // undo must be able to take them out. Testing the inserted items is enough: Read records a
  // replaced scheme only together with its successor.
  if (!record->GetInsertedItems().empty()) command->AddDeltaState(record.release());
  return result;
}

void EnumDisplaySchemeManager::UpdateReferredIDs(IPlotTracePasteContext* ctx) {
  if (!KX_ASSERT(ctx && "A paste renumbers through the host's paste context")) return;
  // A second map is needed because new ids can equal old ones not yet visited: with 1 to 2 and 2
  // to 3, renumbering in place would overwrite trace 2's scheme.
  std::map<long, EnumDisplayScheme*> rebuilt;
  for (auto& [trDefID, scheme] : m_displaySchemes) {
    EnumDisplayScheme*& slot = rebuilt[ctx->MapTraceID(trDefID)];
    // Two traces pasted onto one id: the later scheme wins, the earlier one goes.
    delete std::exchange(slot, scheme);
  }
  // After the swap, rebuilt holds the old ids with the same pointers. It is a plain std::map, not
  // a SchemeMap, so its end deletes none of them.
  m_displaySchemes.swap(rebuilt);
}

// A null list writes every scheme. Otherwise a scheme is written if at least one listed data
// source resolves to its trace, and only once even if several curves of that trace are listed.
void EnumDisplaySchemeManager::Write(io::CBlock& block,
                                     const std::vector<long>* dataSourceIDs) const {
  io::CBlockPtr schemes(L"EnumDispSchemes");
  for (const auto& [trDefID, scheme] : m_displaySchemes) {
    if (dataSourceIDs) {
      bool listed = false;
      for (long sourceID : *dataSourceIDs) {
        long traceID = id::invalidID, curveID = id::invalidID;
        if (m_pDisplayMgr &&
            m_pDisplayMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, sourceID) &&
            traceID == trDefID) {
          listed = true;
          break;
        }
      }
      if (!listed) continue;
    }
    io::CBlockPtr traceBlock(AString::Format(L"%ld", trDefID));
    scheme->DoDataExchange(*traceBlock, false);
    *schemes << traceBlock;
  }
  // An empty collection writes no block at all, which Read accepts as a normal case.
  if (!schemes->IsEmpty()) block << schemes;
}

// Without a record, schemes go straight into the map and a repeated trace id ends with its last
// scheme. With a record, the map changes are noted for undo. An error returns at once and leaves
// the schemes read so far in place.
io::ReadError EnumDisplaySchemeManager::Read(io::CBlock& block,
                                             EnumDisplaySchemeDeltaState* record) {
  io::CBlockPtr schemes(L"EnumDispSchemes");
  block >> schemes;
  if (!block.Found()) {
    // A missing block means no schemes, not a failure, so the found flag is set back for the
    // caller.
    block.ResetFound(true);
    return io::kReadOK;
  }
  for (const auto& item : *schemes) {
    if (!item->IsBlock()) continue;
    long trDefID = 0;
    if (!ParseDecimalName(item->GetName(), trDefID)) return io::kReadUnknown;
    auto scheme = std::make_unique<EnumDisplayScheme>();
    io::CBlock traceBlock = static_cast<const io::CBlock&>(*item);
    const io::ReadError r = scheme->DoDataExchange(traceBlock, true);
    if (r != io::kReadOK) return r;
    auto held = m_displaySchemes.find(trDefID);
    // The result is not used: an id already in the map is reported, and reading goes on to replace
    // its scheme.
    DIGITAL_CHECK(held == m_displaySchemes.end(),
                  "m_displaySchemes.find(trDefID)==m_displaySchemes.end()");
    if (!record) {
      SetScheme(trDefID, scheme.release());
      continue;
    }
    // A trace twice in one pasted block keeps its first scheme.
    if (record->GetInsertedItems().count(trDefID)) continue;
    // Under a command the replaced scheme goes to the undo record, which owns it from now on.
    if (held != m_displaySchemes.end()) {
      // The old scheme is recorded and then erased without being deleted, as the record now owns
      // it.
      record->RecordBefore(trDefID, held->second);
      m_displaySchemes.erase(held);
    }
    record->RecordAfter(trDefID, scheme.get());
    m_displaySchemes[trDefID] = scheme.release();
  }
  return io::kReadOK;
}
