/*
 * Plays a plot's owner from traces held in memory, and runs commands on its own processor. Traces
 * are keyed by ID, with a separate list keeping the order in which they were added; the two must
 * change together. A query looks up the trace, then often an entry for the curve, and a miss gives
 * false, null or an empty string with the output arguments left alone. Selection, deletion and
 * command calls are also counted or recorded, so a caller can check afterwards what the plot asked
 * for.
 */
#include "fakes/FakePlotOwner.h"

#include <algorithm>
#include <map>
#include <utility>

#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/command/VelmarCommandInfo.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"

FakePlotOwner::FakePlotOwner() = default;

// Commands go first: their delta states may refer to what the owner still holds.
FakePlotOwner::~FakePlotOwner() { m_processor.Clear(); }

IDesignEditorInstance* FakePlotOwner::GetDesignEditorInstance() const {
  return m_hasDesignEditorInstance ? &m_designEditorInstance : nullptr;
}

bool FakePlotOwner::ExecuteCommand(IVelmarCommand* command) {
  // Counts null commands as well; those leave the last recorded name and arguments as they were.
  ++m_executeCount;
  if (!command) return false;
  // Name and arguments are taken before the command runs, so they show its state at that point and
  // stay recorded even when Execute fails.
  m_lastCommandName = command->GetCommandName();
  m_lastScriptArgs.clear();
  command->GetScriptArguments(m_lastScriptArgs);
  return m_processor.Execute(command);
}

void FakePlotOwner::AddEditMenuItems(CMenu* popup, CMenu* editSubmenu) {
  // Counted whether or not a callback is set.
  ++m_editMenuCalls;
  if (m_addEditMenuItems) m_addEditMenuItems(popup, editSubmenu);
}

FakePlotOwner::Trace& FakePlotOwner::AddTrace(long traceID, const AString& name) {
  // An ID that already exists returns its trace unchanged and the given name is ignored, so
  // calling this again does not rename it or add a second order entry.
  auto [it, added] = m_traces.try_emplace(traceID);
  if (added) {
    m_traceOrder.push_back(traceID);
    it->second.name = name;
  }
  return it->second;
}

FakePlotOwner::Trace* FakePlotOwner::FindTrace(long traceID) {
  auto it = m_traces.find(traceID);
  return it == m_traces.end() ? nullptr : &it->second;
}

const FakePlotOwner::Trace* FakePlotOwner::FindTrace(long traceID) const {
  auto it = m_traces.find(traceID);
  return it == m_traces.end() ? nullptr : &it->second;
}

Column* FakePlotOwner::GetPrimarySweepColumn(long traceID) const {
  const Trace* t = FindTrace(traceID);
  return t ? t->primarySweepColumn : nullptr;
}

bool FakePlotOwner::GetCurveRange(long traceID, long curveID, long& start, long& count) const {
  const Trace* t = FindTrace(traceID);
  if (!t) return false;
  auto it = t->curveRanges.find(curveID);
  if (it == t->curveRanges.end()) return false;
  // The pair holds a start index and a length, not a start and an end.
  start = it->second.first;
  count = it->second.second;
  return true;
}

AString FakePlotOwner::GetPrimarySweepName(long traceID) const {
  const Trace* t = FindTrace(traceID);
  return t ? t->primarySweepName : AString();
}

AString FakePlotOwner::GetTraceName(long traceID) const {
  const Trace* t = FindTrace(traceID);
  return t ? t->name : AString();
}

AString FakePlotOwner::GetSignalName(long traceID, long curveID, long subCurveID) const {
  const Trace* t = FindTrace(traceID);
  if (!t) return AString();
  auto it = t->signalNames.find({curveID, subCurveID});
  return it == t->signalNames.end() ? AString() : it->second;
}

bool FakePlotOwner::IsTraceHidden(long traceID) const {
  const Trace* t = FindTrace(traceID);
  return t && t->hidden;
}

bool FakePlotOwner::IsTraceInError(long traceID) const {
  const Trace* t = FindTrace(traceID);
  return t && t->inError;
}

// Replaces the trace's whole sweep column but leaves curveRanges alone, so a caller that moves
// values must update the ranges itself. Values for an unknown trace are dropped.
void FakePlotOwner::SetPrimarySweepValues(long traceID, std::vector<double> values) {
  Trace* t = FindTrace(traceID);
  if (!t) return;
  auto column = std::make_shared<DoubleColumn>();
  {
    // The load scope covers the write and ends before the trace takes the column.
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*column);
    column->SetValues(std::move(values));
  }
  // The shared pointer keeps the column alive, while the raw one is what GetPrimarySweepColumn
  // hands out. Dropping the previous column can leave pointers handed out earlier dangling.
  t->ownPrimarySweep = column;
  t->primarySweepColumn = column.get();
}

void FakePlotOwner::GiveCurveSweep(long traceID, long curveID, const std::vector<double>& x) {
  GiveCurveSweep(traceID, curveID, std::make_shared<const std::vector<double>>(x));
}

// Rebuilds the sweep with the other curves packed first and the given curve last. With curve 1 at
// start 0, count 3 and curve 2 at start 3, count 2, giving curve 1 four new values moves curve 2
// to start 0 and puts curve 1 at start 2, count 4, in a column of six values.
void FakePlotOwner::GiveCurveSweep(long traceID, long curveID,
                                   std::shared_ptr<const std::vector<double>> x) {
  Trace* trace = FindTrace(traceID);
  if (!trace || !x) return;
  std::vector<double> before;
  // Only a column the trace owns is read back. If primarySweepColumn was set from outside, before
  // stays empty and other curves with a nonzero count lose their ranges.
  if (trace->ownPrimarySweep) {
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*trace->ownPrimarySweep);
    trace->ownPrimarySweep->GetDoubleValues(before);
  }
  std::vector<double> all;
  std::map<long, std::pair<long, long>> ranges;
  for (const auto& [id, range] : trace->curveRanges) {
    const auto [start, count] = range;
    // The given curve's old range is skipped because it is being replaced; ranges that do not fit
    // the old values are dropped rather than copied out of bounds.
    if (id == curveID || start < 0 || count < 0 ||
        static_cast<std::size_t>(start + count) > before.size())
      continue;
    ranges[id] = {static_cast<long>(all.size()), count};
    all.insert(all.end(), before.begin() + start, before.begin() + start + count);
  }
  before = {};
  // Must come before the branches below: all.size() is the new start only until x is appended, and
  // x may be moved from.
  ranges[curveID] = {static_cast<long>(all.size()), static_cast<long>(x->size())};
  if (all.empty()) {
    // The curve's sweep alone: the column shares the host's values, as the plot does.
    auto column = std::make_shared<DoubleColumn>();
    {
      FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*column);
      column->ShareValues(std::move(x));
    }
    trace->ownPrimarySweep = column;
    trace->primarySweepColumn = column.get();
  } else {
    // With other curves present the values have to sit in one column, so they are copied here
    // instead of shared.
    all.insert(all.end(), x->begin(), x->end());
    SetPrimarySweepValues(traceID, std::move(all));
  }
  // Stored last, since the loop above reads the old ranges and SetPrimarySweepValues does not
  // touch them.
  trace->curveRanges = std::move(ranges);
}

// Returns whether the trace existed. Unlike DeleteTraces, it leaves no record in m_deleteCalls.
bool FakePlotOwner::RemoveTrace(long traceID) {
  std::erase(m_traceOrder, traceID);
  return m_traces.erase(traceID) != 0;
}

void FakePlotOwner::GetTraceIDs(std::vector<long>& traceIDs) const {
  // Appends in the order of adding; IDs already in the caller's list stay.
  traceIDs.insert(traceIDs.end(), m_traceOrder.begin(), m_traceOrder.end());
}

bool FakePlotOwner::GetSampling(long traceID, long curveID, double& period, double& start,
                                int& kind) const {
  const Trace* t = FindTrace(traceID);
  if (!t) return false;
  auto it = t->sampling.find(curveID);
  if (it == t->sampling.end()) return false;
  period = it->second.period;
  start = it->second.start;
  kind = it->second.kind;
  return true;
}

bool FakePlotOwner::IsAnyTraceSelected() const {
  return std::any_of(m_traces.begin(), m_traces.end(),
                     [](const auto& t) { return t.second.selected; });
}

bool FakePlotOwner::IsTraceSelected(long traceID) const {
  const Trace* t = FindTrace(traceID);
  return t && t->selected;
}

void FakePlotOwner::DeselectTraces() {
  ++m_deselectCount;
  for (auto& t : m_traces) t.second.selected = false;
}

void FakePlotOwner::OnSelectionDoubleClick(const std::vector<const IPlotDrawing*>& selection) {
  // Stores the drawing pointers, not the drawings, so an entry must not be dereferenced once its
  // drawing is gone.
  m_doubleClicks.push_back(selection);
}

void FakePlotOwner::SelectTraces(const std::set<long>& traceIDs) {
  m_selectCalls.push_back(traceIDs);
  // Replaces the selection rather than adding to it: with 1 and 2 selected, a call with 2 and 5
  // leaves 2 alone if there is no trace 5. Unknown IDs still show in m_selectCalls.
  for (auto& t : m_traces) t.second.selected = traceIDs.count(t.first) != 0;
}

void FakePlotOwner::AddCommandInfo(IVelmarCommand* command, VelmarCommandInfo* info, int key) {
  // The record belongs to the command; without one it is not kept.
  if (!command) {
    delete info;
    return;
  }
  command->AddInfo(key, info);
}

VelmarCommandInfo* FakePlotOwner::GetCommandInfo(IVelmarCommand* command, int key) const {
  // Counts lookups without a command too.
  ++m_commandInfoLookups;
  return command ? command->GetInfo(key) : nullptr;
}

bool FakePlotOwner::IsColorKeyShown(long traceID) const {
  const Trace* t = FindTrace(traceID);
  return t && t->colorKeyShown;
}

// The unnamed short is not written, so the caller's value stays even when this returns true.
bool FakePlotOwner::GetEyePeriod(long traceID, long curveID, double& unitInterval, double& offset,
                                 short&) const {
  const Trace* t = FindTrace(traceID);
  if (!t) return false;
  auto it = t->eyePeriods.find(curveID);
  if (it == t->eyePeriods.end()) return false;
  unitInterval = it->second.unitInterval;
  offset = it->second.offset;
  return true;
}

namespace {
// A setting that was not given leaves both outputs alone, so the caller's starting values act as
// the answer. The three eye getters below rely on this, and an unknown trace behaves the same way.
void Answer(const std::optional<FakePlotOwner::EyeSetting>& s, bool& automatic, double& value) {
  if (!s) return;
  automatic = s->automatic;
  value = s->value;
}
}  // namespace

void FakePlotOwner::GetEyeDelay(long traceID, bool& automatic, double& delay) const {
  if (const Trace* t = FindTrace(traceID)) Answer(t->eyeDelay, automatic, delay);
}

void FakePlotOwner::GetEyeCrossingAmplitude(long traceID, bool& automatic,
                                            double& amplitude) const {
  if (const Trace* t = FindTrace(traceID)) Answer(t->eyeCrossingAmplitude, automatic, amplitude);
}

void FakePlotOwner::GetEyeCenter(long traceID, bool& automatic, double& center) const {
  if (const Trace* t = FindTrace(traceID)) Answer(t->eyeCenter, automatic, center);
}

void FakePlotOwner::DeleteTraces(const std::set<long>& traceIDs) {
  m_deleteCalls.push_back(traceIDs);
  for (long id : traceIDs) {
    // The order entry is searched only when the map held the ID. That keeps find from returning
    // end(), which erase must not be given, as long as each trace is in both containers.
    if (m_traces.erase(id))
      m_traceOrder.erase(std::find(m_traceOrder.begin(), m_traceOrder.end(), id));
  }
}

Column* FakePlotOwner::GetInterpolationColumn(long traceID, long curveID, bool, long& first,
                                              long& last) const {
  const Trace* t = FindTrace(traceID);
  if (!t) return nullptr;
  auto it = t->interpolation.find(curveID);
  // An entry without a column counts as a miss, so first and last are written only together with a
  // usable column.
  if (it == t->interpolation.end() || !it->second.column) return nullptr;
  first = it->second.first;
  last = it->second.last;
  return it->second.column;
}

AString FakePlotOwner::GetInterpolationSweepName(long traceID, int component) const {
  const Trace* t = FindTrace(traceID);
  if (!t) return AString();
  auto it = t->interpolationSweepNames.find(component);
  return it == t->interpolationSweepNames.end() ? AString() : it->second;
}

bool FakePlotOwner::GetEnumTypeInfo(postp::EnumTypeInfo& info, long traceID, long id) const {
  // A callback takes over completely, even for unknown traces. Without one, id has no effect and
  // the trace's single enumType answers.
  if (m_enumTypeInfo) return m_enumTypeInfo(info, traceID, id);
  const Trace* t = FindTrace(traceID);
  if (!t || !t->enumType) return false;
  info = *t->enumType;
  return true;
}

bool FakePlotOwner::HasMask(long traceID) const {
  const Trace* t = FindTrace(traceID);
  return t && t->hasMask;
}
