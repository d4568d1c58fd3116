/*
 * Holds the state of a point marker, saves and restores it, and adapts it when a command changes
 * the report or trace behind its curve. The attached flag decides which fields count: the curve
 * and its definition for an attached marker, the secondary sweep value for a free one. IsSame and
 * DoDataExchange both follow that split, while Assign copies everything. In UpdateForCommand a
 * changed trace puts the marker on the command's record as edited, and a changed report can lead
 * to a new curve definition, applied as an edit through the owner.
 */
#include "document/CMarkerDataSource.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "datamodel/SavedNumberExchange.h"
#include "document/UtilVelmarNameServer.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotTracePasteContext.h"
#include "plot/IReportDefinitionCmdInfo.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotType.h"

namespace {

// Values of markers carry no unit of their own.
constexpr auto kNoUnit = static_cast<Units::FullUnitType>(90);

// Indexed by the curve definition number, so the order is part of its meaning: CurveDefinitionFor
// returns these same numbers, and the exchange uses the first five names.
const AString kCurveDefinitionNames[CMarkerDataSource::kNumCurveDefinitions] = {
    L"Cartesian", L"Polar", L"Magnitude", L"Phase", L"Eye", L"Histogram", L"Invalid"};

// Only the views a marker can sit on are saved by name.
constexpr int kNumExchangedDefinitions = 5;

}  // namespace

AString CMarkerDataSource::GetCurveDefinitionName(int definition) {
  if (definition < 0 || definition >= kNumCurveDefinitions) return AString();
  return kCurveDefinitionNames[definition];
}

CMarkerDataSource::CMarkerDataSource(const long& id, PlotDisplayDataManager* owner)
    : MarkerDataSourceBase(id, owner),
      m_curveID(id::invalidID),
      m_primarySweepValue(0.0, kNoUnit),
      m_secondarySweepValue(0.0, kNoUnit) {
  ReadUndoableFromStorage();
}

CMarkerDataSource::CMarkerDataSource(const CMarkerDataSource& other)
    : CMarkerDataSource(other.m_id, other.m_owner) {
  Assign(&other);
}

CMarkerDataSource::~CMarkerDataSource() = default;

// Also attaches the marker. UpdateReferredIDs therefore writes m_curveID directly, so that pasting
// a free marker leaves it free.
void CMarkerDataSource::SetCurveID(long curveID) {
  m_curveID = curveID;
  m_bAttached = true;
}

bool CMarkerDataSource::IsSame(const IBaseMarkerDataSource* other) const {
  const auto* marker = dynamic_cast<const CMarkerDataSource*>(other);
  if (!marker || marker->m_bAttached != m_bAttached) return false;
  if (!(marker->m_primarySweepValue == m_primarySweepValue)) return false;
  // Only the fields in use for this kind of marker are compared. Two free markers at the same
  // sweep values are equal even if their leftover curve ids differ.
  if (m_bAttached)
    return marker->m_curveID == m_curveID && marker->m_curveDefinition == m_curveDefinition;
  return marker->m_secondarySweepValue == m_secondarySweepValue;
}

// Copies both the attached and the free fields, whichever are in use, and the id too; m_owner
// stays. A null source, another type or the object itself changes nothing.
void CMarkerDataSource::Assign(const MUndoableObject* source) {
  const auto* other = dynamic_cast<const CMarkerDataSource*>(source);
  if (!other || other == this) return;
  m_id = other->m_id;
  m_bAttached = other->m_bAttached;
  m_name = other->m_name;
  m_curveID = other->m_curveID;
  m_primarySweepValue = other->m_primarySweepValue;
  m_curveDefinition = other->m_curveDefinition;
  m_secondarySweepValue = other->m_secondarySweepValue;
}

AString CMarkerDataSource::GetItemName() const { return L"MarkerDataSource"; }

io::ReadError CMarkerDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    io::CReadError result;
    if (!IsInScripting()) result += io::DoDataExchange(sub, reading, L"MarkerID", m_id);
    result += DoDataExchangeSaved(sub, reading, L"MarkerName", m_name);
    // A block without the key comes from a version that only had attached markers.
    if (reading) m_bAttached = true;
    // The flag has to be exchanged before the fields below, because it selects which of them are
    // read or written.
    result += DoDataExchangeFlag(sub, reading, L"AttachedToDrawing", m_bAttached);
    // Three signs are needed together: the flag reads as no, a curve id is present and the
    // secondary value of a free marker is absent. A block holding both keys stays free.
    if (reading && !m_bAttached && sub.FindValue(L"CurveID") != nullptr &&
        sub.FindValue(L"SecondarySweepValue") == nullptr) {
      // A marker saved on a curve, whose flag alone says otherwise: the flag is damaged, and the
      // marker stays on its curve.
      PostSavedValueRepaired(L"AttachedToDrawing",
                             sub.FindValue(L"AttachedToDrawing")->GetBlockValue(), AString(L"yes"));
      // Set before the attached branch below, so that the curve id and definition are still read
      // from this block. The added status lets the caller see that the saved flag was not taken.
      m_bAttached = true;
      result += io::kReadNotTaken;
    }
    if (m_bAttached) {
      result += DoDataExchangeInRange(sub, reading, L"CurveID", m_curveID, kSavedIDRange);
      // A definition without a name (the default 5) is not written, and a missing key keeps
      // the definition, so it reads back unchanged; neither counts as an error.
      if (reading || (m_curveDefinition >= 0 && m_curveDefinition < kNumExchangedDefinitions)) {
        io::ReadError r = DoDataExchangeSavedName(sub, reading, L"CurveDefinition",
                                                  io::EnumFirstValue{0}, kNumExchangedDefinitions,
                                                  kCurveDefinitionNames, m_curveDefinition);
        // Only the not-found status is dropped; other statuses of the definition still reach the
        // result.
        if (r != io::kReadNotFound) result += r;
      }
    }
    result += DoDataExchangeSaved(sub, reading, L"PrimarySweepValue", m_primarySweepValue);
    if (!m_bAttached)
      result += DoDataExchangeSaved(sub, reading, L"SecondarySweepValue", m_secondarySweepValue);
    return static_cast<io::ReadError>(result);
  });
}

void CMarkerDataSource::Accept(IPlotDataSourceVisitor& visitor) { visitor.VisitMarker(*this); }

void CMarkerDataSource::ReAssignName(UtilVelmarNameServer& nameServer,
                                     IPlotTracePasteContext* context) {
  // The old name must still be in m_name when the pair is recorded, so the assignment comes last.
  const AString newName = nameServer.GetUniqueName(m_name);
  if (context) context->RecordNamePair(m_name, newName);
  m_name = newName;
}

void CMarkerDataSource::UpdateReferredIDs(IPlotTracePasteContext* context) {
  if (context) m_curveID = context->MapID(m_curveID);
}

// Without report information on the command the marker is unaffected and the answer is false.
// Otherwise a change to the marker's trace is handled first and returns, so the curve definition
// is aligned only when the trace is not among the changed ones.
bool CMarkerDataSource::UpdateForCommand(IVelmarCommand* command) {
  IPlotOwner* owner = m_owner ? m_owner->GetIPlotOwner() : nullptr;
  if (!owner || !command) return false;
  auto* report = dynamic_cast<rep::IReportDefinitionCmdInfo*>(
      owner->GetCommandInfo(command, owner->GetReportDefinitionInfoKey()));
  if (!report) return false;

  long traceID = id::invalidID;
  long curveID = id::invalidID;
  // The marker stores the id of a curve data source, while the report lists trace ids, so it is
  // translated before the lookup.
  m_owner->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, m_curveID);
  const long ownerID = m_owner->GetOwnerID();
  std::set<long> traces;
  report->GetChangedTraceIDs(traces, ownerID);
  if (traces.count(traceID)) {
    CPlotVelmarCommandInfo* record = m_owner->GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command);
    if (!record) return false;
    record->AddInfoType(VelmarCommandInfo::kObjectChange);
    record->AddInfoSubType(VelmarCommandInfo::kObjectDeleted);
    std::vector<long> created;
    record->GetCreatedMarkers(created, ownerID);
    // A marker created by this same command is not entered as edited as well.
    if (std::find(created.begin(), created.end(), m_id) == created.end())
      record->RecordEditedDataSource(this, ownerID);
    return true;
  }
  std::set<long> reports;
  report->GetChangedReportIDs(reports);
  if (reports.count(ownerID) && report->GetChangeKind() == 1)
    AlignCurveDefinition(owner->GetPlotType(), command);
  return true;
}

// Where a plot type allows two definitions, the current one is kept if it fits and otherwise the
// first is used: on a Bode plot 3 stays 3 and 5 becomes 2; on an eye plot 4 stays 4 and 3 becomes
// 0.
int CMarkerDataSource::CurveDefinitionFor(int plotType, int current) {
  switch (plotType) {
    case kPTCartesianPlot:
    case kPTConstellationPlot:
    case kPTCartesianContourPlot:
    case kPTStackedPlot:
    case kPTNyquistPlot:
    case kPTDigitalPlot:
      return 0;
    case kPTPolarPlot:
    case kPTRadiationPatternPlot:
    case kPTSmithChartPlot:
    case kPTSmithContourPlot:
      return 1;
    case kEyeDiagramPlot:
    case kPTPMFEyeDiagramPlot:
      return current == 0 || current == 4 ? current : 0;
    case kPTBodePlot:
      return current == 2 || current == 3 ? current : 2;
    default:
      return -1;
  }
}

// Requires a non-null m_owner, which UpdateForCommand has checked before calling.
void CMarkerDataSource::AlignCurveDefinition(int plotType, IVelmarCommand* command) {
  const int wanted = CurveDefinitionFor(plotType, m_curveDefinition);
  if (wanted < 0) {
    KX_FAIL("A curve definition is aligned only with a known plot type");
    return;
  }
  // Leaving early keeps an edit that changes nothing off the command.
  if (wanted == m_curveDefinition) return;
  // The new definition is set on a copy, so this object still has its old state when the owner
  // receives both for the edit.
  std::unique_ptr<CMarkerDataSource> changed(new CMarkerDataSource(*this));
  changed->m_curveDefinition = wanted;
  m_owner->OnEditDataSource(this, *changed, command);
}
