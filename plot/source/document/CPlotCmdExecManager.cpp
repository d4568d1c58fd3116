#include "document/CPlotCmdExecManager.h"

#include <algorithm>
#include <vector>

#include "cartesian/GroupCurveDrawingMapper.h"
#include "datamodel/NoteDataSource.h"
#include "datamodel/PlotMessagePoster.h"
#include "document/CAddDeltaMarkerCmd.h"
#include "document/CAddMarkerCmd.h"
#include "document/CAddNoteCmd.h"
#include "document/CDeleteAllMarkersCmd.h"
#include "document/CDeltaMarkerDataSource.h"
#include "document/CEditMarkerCmd.h"
#include "document/CMarkerDataSource.h"
#include "engine/CPlotDataSourceValidator.h"
#include "eye/EyeDiagramCurveMediator.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/names/IIDServer.h"
#include "kxcore/units/Value.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IUIService.h"
#include "mfc/app/ModuleState.h"
#include "mfc/core/CString.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotType.h"

namespace {

constexpr auto kNoUnit = static_cast<Units::FullUnitType>(90);
// The name server's index modes: 1 hands out the smallest free index.
constexpr int kMarkerNameMode = 1;
constexpr int kNoteNameMode = 1;
// Markers sit on these views of a curve; "Histogram" and "Invalid" are not accepted.
constexpr int kNumPositionDefinitions = 5;

AString Trim(const AString& text) {
  const std::wstring& s = text.str();
  const auto first = s.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return AString();
  const auto last = s.find_last_not_of(L" \t");
  return AString(s.substr(first, last - first + 1));
}

// Every message names what it is about.
void Post(int severity, int id, const AString& arg) {
  PlotUtils::PostMessage(severity, id, -1, {arg}, nullptr);
}

// Whether the marker `id` already is what `state` would make it: same name, same place.
bool IsUnchanged(const PlotDisplayDataManager& dataMgr, long id, const CMarkerDataSource& state) {
  const auto* marker = dynamic_cast<const CMarkerDataSource*>(dataMgr.GetPlotDataSource(id));
  return marker && marker->GetName() == state.GetName() && marker->IsSame(&state);
}

// A value as a script gives it: a finite number with an optional unit; false otherwise.
bool ValueFromText(const AString& text, Value& value) {
  value = Value(0.0, kNoUnit);
  return value.SetValueText(text);
}

// The unit of the X axis that shows the curve under the view (the one the host or the user
// gave it, not the prefix its labels take): a Bode plot's or a stacked plot's pane, or the
// plot's one X axis; knone where the plot has no X axis of its own to ask (polar and Smith
// charts read angles and magnitudes, and a Nyquist plot's X axis shows the values' real part).
Units::FullUnitType XAxisUnit(const PlotDisplayDataManager& dataMgr, const ICurveManager& curves,
                              long curve, long definition) {
  if (dataMgr.GetPlotTypeOfFirstDoc() == kPTNyquistPlot) return Units::knone;
  const auto* mapper = dynamic_cast<const GroupCurveDrawingMapper*>(curves.GetCurveContainer());
  const auto* shown = dynamic_cast<const ICartesianCurveGroup*>(
      mapper ? mapper->GetCurveGroup(curve, definition) : nullptr);
  if (const CartesianAxisDetails* x = shown ? shown->GetShownAxisDetails(AXIS_X) : nullptr)
    return x->m_dataFut;
  const auto& docs = dataMgr.GetManagedPlotDocs();
  const IPlotDoc* doc = docs.empty() ? nullptr : docs.front();
  auto* manager = doc ? const_cast<IDisplayTypeManager*>(doc->GetDisplayTypeManager()) : nullptr;
  auto* controller = manager ? static_cast<ICartesianAxisGridController*>(
                                   manager->GetInterface(typeid(ICartesianAxisGridController*)))
                             : nullptr;
  // The details as the group last made them: a plot not drawn yet has those of its last sync.
  const auto* group = dynamic_cast<const ICartesianCurveGroup*>(controller);
  const CartesianAxisDetails* x = group ? group->GetShownAxisDetails(AXIS_X) : nullptr;
  return x ? x->m_dataFut : Units::knone;
}

// Whether the views of a curve are an eye diagram's: its eye, and the overlay of the whole
// waveform under a transient eye, draw no markers.
bool IsEyeCurve(const std::vector<long>& views) {
  return std::find(views.begin(), views.end(), EyeDiagramCurveMediator::kEyeSubViewKey) !=
         views.end();
}

// The positions a marker may take on the plot's curves, as a script names them ("Trace 1 :
// Magnitude, Trace 1 : Phase"; a curve of no particular view by its name), or "none".
AString MarkerPositions(const ICurveManager& curves) {
  std::vector<long> ids;
  curves.GetAllCurveSourceIDs(ids);
  AString list;
  const auto add = [&list](const AString& position) {
    if (!list.empty()) list += L", ";
    list += position;
  };
  for (const long id : ids) {
    std::vector<long> views;
    curves.GetCurveDefinitions(views, id);
    if (IsEyeCurve(views)) continue;
    const AString name = curves.GetCurveName(id);
    if (views.empty()) add(name);
    for (const long view : views)
      add(name + L" : " + CMarkerDataSource::GetCurveDefinitionName(static_cast<int>(view)));
  }
  return list.empty() ? AString(L"none") : list;
}

}  // namespace

CPlotCmdExecManager::CPlotCmdExecManager(PlotDisplayDataManager& dataMgr) : m_dataMgr(dataMgr) {}

CPlotCmdExecManager::~CPlotCmdExecManager() = default;

// --- Shared

AString CPlotCmdExecManager::LoadModuleString(unsigned id) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CString text;
  text.LoadString(id);
  return AString(text.ToWide());
}

AString CPlotCmdExecManager::GetCommandErrorText() { return LoadModuleString(45305); }

VelmarCommandContext CPlotCmdExecManager::GetOwnerContext(const PlotDisplayDataManager& dataMgr) {
  const IPlotOwner* owner = dataMgr.GetIPlotOwner();
  if (!owner) return VelmarCommandContext();
  IDesignEditorInstance* design = owner->GetDesignEditorInstance();
  return VelmarCommandContext(design ? design->GetProject() : nullptr, nullptr, design,
                              owner->GetName());
}

AString CPlotCmdExecManager::GetPlotName(const PlotDisplayDataManager& dataMgr) {
  const IPlotOwner* owner = dataMgr.GetIPlotOwner();
  return owner ? owner->GetScriptName() : AString();
}

void CPlotCmdExecManager::AppendMarkerArguments(std::vector<ScriptArgInfo>& args,
                                                const IMarkerDataSource& marker,
                                                const PlotDisplayDataManager& dataMgr) {
  args.emplace_back(marker.GetName());
  if (marker.IsAttachedToDrawing()) {
    const ICurveManager* curves = dataMgr.GetCurveManager();
    const AString curve = curves ? curves->GetCurveName(marker.GetCurveID()) : AString();
    args.emplace_back(curve + L" : " +
                      CMarkerDataSource::GetCurveDefinitionName(marker.GetCurveDefinition()));
  }
  args.emplace_back(marker.GetPrimarySweepValue().GetValueText());
  if (!marker.IsAttachedToDrawing())
    args.emplace_back(marker.GetSecondarySweepValue().GetValueText());
}

bool CPlotCmdExecManager::ParseCurvePosition(const AString& position, AString& curveName,
                                             int& definition) {
  std::vector<AString> pieces;
  const std::wstring& text = position.str();
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = text.find(L':', start);
    pieces.emplace_back(text.substr(start, colon == std::wstring::npos ? colon : colon - start));
    if (colon == std::wstring::npos) break;
    start = colon + 1;
  }
  if (pieces.size() < 2) return false;
  const AString last = Trim(pieces.back());
  int found = -1;
  for (int d = 0; d < kNumPositionDefinitions && found < 0; ++d) {
    if (last.CompareNoCase(CMarkerDataSource::GetCurveDefinitionName(d)) == 0) found = d;
  }
  if (found < 0) return false;
  AString name;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (i) name += L" : ";
    name += Trim(pieces[i]);
  }
  curveName = name;
  definition = found;
  return true;
}

std::unique_ptr<CMarkerDataSource> CPlotCmdExecManager::BuildMarker(AString& error,
                                                                    const AString& name,
                                                                    const AString& position,
                                                                    const AString& value) const {
  const long invalid = id::invalidID;
  auto refuseValue = [&](const AString& text) {
    error = LoadModuleString(45306);
    error.Replace(L"%1", Trim(text));
    return nullptr;
  };
  auto refuseCurve = [&]() {
    const AString curve = Trim(position);
    const ICurveManager* curves = m_dataMgr.GetCurveManager();
    const AString known = curves ? MarkerPositions(*curves) : AString(L"none");
    PlotUtils::PostMessage(1, 45114, -1, {curve, known}, nullptr);
    error = LoadModuleString(45307);
    error.Replace(L"%1", curve);
    error.Replace(L"%2", known);
    return nullptr;
  };
  auto marker = std::make_unique<CMarkerDataSource>(invalid, &m_dataMgr);
  marker->SetName(name);
  AString curveName;
  int definition = 0;
  Value primary;
  Value secondary;
  if (ParseCurvePosition(position, curveName, definition)) {
    const ICurveManager* curves = m_dataMgr.GetCurveManager();
    const long curve = curves ? curves->GetCurveSourceIDByName(curveName) : invalid;
    if (curve == invalid) return refuseCurve();
    // The plot shows the curve in its own views only (a Smith chart in the polar one, a Bode
    // plot in magnitude and phase): a marker on a view it does not draw could show no value.
    std::vector<long> views;
    if (curves->GetCurveDefinitions(views, curve) != 0 &&
        std::find(views.begin(), views.end(), long{definition}) == views.end())
      return refuseCurve();
    // An eye diagram draws its eye without places for markers, nor any in its overlay of the
    // whole waveform: a marker there would be kept and never shown.
    if (IsEyeCurve(views)) return refuseCurve();
    if (!ValueFromText(value, primary)) return refuseValue(value);
    // A number typed without a unit is in the unit the X axis shows (110 after the axis was
    // given nanoseconds is 110 ns), as characteristic ranges are read.
    if (primary.GetUnits() == kNoUnit) {
      const Units::FullUnitType shown = XAxisUnit(m_dataMgr, *curves, curve, definition);
      if (Units::GetUnitDef(shown) && Units::ConvertToSI(1.0, shown) != 1.0)
        primary = Value(Units::ConvertToSI(primary.GetValue(), shown), shown);
    }
    marker->SetCurveID(curve);
    marker->SetCurveDefinition(definition);
    marker->SetPrimarySweepValue(primary);
    return marker;
  }
  // A position with a colon is meant as a curve; one the plot does not have (or a view that is
  // none of the five) is refused, not read as the number 0.
  if (!ValueFromText(position, primary))
    return position.str().find(L':') != std::wstring::npos ? refuseCurve() : refuseValue(position);
  if (!ValueFromText(value, secondary)) return refuseValue(value);
  marker->SetPrimarySweepValue(primary);
  marker->SetSecondarySweepValue(secondary);
  return marker;
}

bool CPlotCmdExecManager::HasCurveManager() const {
  if (m_dataMgr.GetCurveManager()) return true;
  const AString plot = GetPlotName(m_dataMgr);
  Post(1, 45150, plot.empty() ? AString(L"the plot") : plot);
  return false;
}

bool CPlotCmdExecManager::Run(IVelmarCommand* command) {
  IPlotOwner* owner = m_dataMgr.GetIPlotOwner();
  if (!owner) {
    // Without an owner nobody runs or keeps the command.
    delete command;
    return false;
  }
  return owner->ExecuteCommand(command);
}

void CPlotCmdExecManager::ShowMessagesForOwner() const {
  IDesktop* desktop = GetGlobalIDesktop();
  IUIService* ui = desktop ? desktop->GetUIService() : nullptr;
  if (ui) ui->UpdateContext(GetOwnerContext(m_dataMgr));
}

// --- Markers

VelmarCommandError CPlotCmdExecManager::AddMarker(AString& error, const AString& name,
                                                  const AString& position, const AString& value) {
  if (!HasCurveManager()) return velmar_cmd::kNothingToActOn;
  std::unique_ptr<CMarkerDataSource> marker = BuildMarker(error, name, position, value);
  if (!marker) {
    ShowMessagesForOwner();
    return velmar_cmd::kRefused;
  }
  return ExecuteAddMarker(error, *marker) ? velmar_cmd::kSuccess : velmar_cmd::kRefused;
}

bool CPlotCmdExecManager::ExecuteAddMarker(AString& error, CMarkerDataSource& marker) {
  marker.SetID(m_dataMgr.GetIDServer().GetNewID());
  if (marker.GetName().empty()) marker.SetName(m_dataMgr.GetUniqueName(L"m", kMarkerNameMode));
  CPlotDataSourceValidator validator(&m_dataMgr, m_dataMgr.GetPlotCoordinate(),
                                     m_dataMgr.GetCurveManager(), &m_dataMgr, true);
  marker.Accept(validator);
  // A command the owner did not run added nothing.
  const bool ran = validator.IsValid() && Run(new CAddMarkerCmd(marker, m_dataMgr));
  if (!ran) error = GetCommandErrorText();
  ShowMessagesForOwner();
  return ran;
}

VelmarCommandError CPlotCmdExecManager::EditMarker(AString& error, const AString& name,
                                                   const AString& position, const AString& value) {
  if (!HasCurveManager()) return velmar_cmd::kNothingToActOn;
  const long id = m_dataMgr.GetMarkerMgr().GetMarkerIDByName(name);
  std::unique_ptr<CMarkerDataSource> state;
  // An unknown marker is named in message 45122 (ExecuteEditMarker) before its values count.
  if (id != id::invalidID) {
    state = BuildMarker(error, name, position, value);
    if (!state) {
      ShowMessagesForOwner();
      return velmar_cmd::kRefused;
    }
    state->SetID(id);
  } else {
    state = std::make_unique<CMarkerDataSource>(id, &m_dataMgr);
  }
  return ExecuteEditMarker(error, name, *state) ? velmar_cmd::kSuccess : velmar_cmd::kRefused;
}

bool CPlotCmdExecManager::ExecuteEditMarker(AString& error, const AString& name,
                                            CMarkerDataSource& newState) {
  bool ran = false;
  const long id = m_dataMgr.GetMarkerMgr().GetMarkerIDByName(name);
  if (id == id::invalidID) {
    Post(1, 45122, name);
    error = GetCommandErrorText();
  } else if (IsUnchanged(m_dataMgr, id, newState)) {
    // An edit that changes nothing is done without a command: nothing to undo.
    ran = true;
  } else {
    CPlotDataSourceValidator validator(&m_dataMgr, m_dataMgr.GetPlotCoordinate(),
                                       m_dataMgr.GetCurveManager(), &m_dataMgr, false);
    newState.Accept(validator);
    ran = validator.IsValid() && Run(new CEditMarkerCmd(m_dataMgr, id, newState));
    if (!ran) error = GetCommandErrorText();
  }
  ShowMessagesForOwner();
  return ran;
}

VelmarCommandError CPlotCmdExecManager::AddDeltaMarker(AString& error, const AString& name1,
                                                       const AString& position1,
                                                       const AString& value1, const AString& name2,
                                                       const AString& position2,
                                                       const AString& value2) {
  if (!HasCurveManager()) return velmar_cmd::kNothingToActOn;
  std::unique_ptr<CMarkerDataSource> first = BuildMarker(error, name1, position1, value1);
  std::unique_ptr<CMarkerDataSource> second =
      first ? BuildMarker(error, name2, position2, value2) : nullptr;
  if (!first || !second) {
    ShowMessagesForOwner();
    return velmar_cmd::kRefused;
  }
  return ExecuteAddDeltaMarker(error, *first, *second) ? velmar_cmd::kSuccess
                                                       : velmar_cmd::kRefused;
}

bool CPlotCmdExecManager::ExecuteAddDeltaMarker(AString& error, CMarkerDataSource& first,
                                                CMarkerDataSource& second) {
  const MarkerMgr& markers = m_dataMgr.GetMarkerMgr();
  // A marker at the place of one the plot has is that marker. Otherwise it is new; a second
  // new marker at the first one's place or of its name (names ignore case) is the first one,
  // so that the pair is one marker, which the validator refuses (45118).
  auto settle = [&](CMarkerDataSource& marker, const CMarkerDataSource* newFirst) {
    if (const IMarkerDataSource* existing = markers.DoesMarkerAlreadyExist(marker)) {
      marker.SetID(existing->GetID());
      marker.SetName(existing->GetName());
      return false;
    }
    if (newFirst &&
        (newFirst->IsSame(&marker) ||
         (!marker.GetName().empty() && marker.GetName().CompareNoCase(newFirst->GetName()) == 0))) {
      marker.SetID(newFirst->GetID());
      marker.SetName(newFirst->GetName());
      return false;
    }
    marker.SetID(m_dataMgr.GetIDServer().GetNewID());
    if (marker.GetName().empty()) marker.SetName(m_dataMgr.GetUniqueName(L"m", kMarkerNameMode));
    return true;
  };
  const bool firstIsNew = settle(first, nullptr);
  // The first new marker's name is taken while the second one is named.
  if (firstIsNew) m_dataMgr.AddTempName(first.GetName());
  const bool secondIsNew = settle(second, firstIsNew ? &first : nullptr);
  m_dataMgr.ClearTempName();

  const long invalid = id::invalidID;
  CDeltaMarkerDataSource delta(invalid, &m_dataMgr);
  delta.SetMarkerIDs(first.GetID(), second.GetID());
  bool ran = false;
  if (const IDeltaMarkerDataSource* existing = markers.DoesDeltaMarkerAlreadyExist(delta)) {
    const AString name = existing->GetName();
    Post(0, 45117, name);
    error = GetCommandErrorText();
  } else {
    delta.SetID(m_dataMgr.GetIDServer().GetNewID());
    // New markers need names of their own; markers the plot has keep theirs.
    bool unique = true;
    for (const CMarkerDataSource* marker :
         {firstIsNew ? &first : nullptr, secondIsNew ? &second : nullptr}) {
      if (!marker || m_dataMgr.IsNameUnique(marker->GetName())) continue;
      Post(1, 45112, marker->GetName());
      unique = false;
    }
    CPlotDataSourceValidator validator(&m_dataMgr, m_dataMgr.GetPlotCoordinate(),
                                       m_dataMgr.GetCurveManager(), &m_dataMgr, false);
    first.Accept(validator);
    second.Accept(validator);
    delta.Accept(validator);
    ran = unique && validator.IsValid() &&
          Run(new CAddDeltaMarkerCmd(delta, first, second, m_dataMgr));
    if (!ran) error = GetCommandErrorText();
  }
  ShowMessagesForOwner();
  return ran;
}

VelmarCommandError CPlotCmdExecManager::ClearAllMarkers(AString& error) {
  // A command the owner did not run changed nothing: the caller must hear so.
  if (Run(new CDeleteAllMarkersCmd(m_dataMgr))) return velmar_cmd::kSuccess;
  error = GetCommandErrorText();
  return velmar_cmd::kRefused;
}

// --- Notes

VelmarCommandError CPlotCmdExecManager::AddNote(AString& error, const ScriptArgInfo& args) {
  // The note travels as a block argument: the arguments' own block or the first one among
  // their elements.
  const ScriptArgInfo* blockArg = args.GetKind() == ScriptArgInfo::kBlock ? &args : nullptr;
  for (std::size_t i = 0; !blockArg && i < args.GetNumElements(); ++i) {
    const ScriptArgInfo* element = args.GetElement(i);
    if (element && element->GetKind() == ScriptArgInfo::kBlock) blockArg = element;
  }
  io::CBlock block;
  const long invalid = id::invalidID;
  auto note = std::make_unique<NoteDataSource>(invalid);
  // A block without the note, or a note that cannot be read, is not added in place of the one
  // the script asked for; missing keys inside the note keep their defaults.
  bool hasNote = blockArg && blockArg->GetData(block);
  if (hasNote) {
    io::CBlockPtr sub(note->GetItemName());
    block >> sub;
    hasNote = block.Found();
  }
  if (!hasNote || note->SetScriptArgBlock(block) == io::kReadFailed) {
    error = GetCommandErrorText();
    return velmar_cmd::kRefused;
  }
  return ExecuteAddNote(error, std::move(note)) ? velmar_cmd::kSuccess : velmar_cmd::kRefused;
}

bool CPlotCmdExecManager::ExecuteAddNote(AString&, std::unique_ptr<NoteDataSource> note) {
  if (!note) return false;
  note->SetID(m_dataMgr.GetIDServer().GetNewID());
  if (note->GetName() == AString(L"Unnamed"))
    note->SetName(m_dataMgr.GetUniqueName(L"Note", kNoteNameMode));
  Run(new CAddNoteCmd(std::move(note), m_dataMgr));
  return true;
}
