/*
 * Keeps the drawings of a plot for one display type and connects them to the data sources, the
 * document's draw sink and a set of exchangeable parts. Linking a source sends the link visitor to
 * it, and the resulting drawings are registered through AddDrawingForSource. The registry owns the
 * drawings under their source's id, while the sources themselves are only pointed to. Curve
 * queries by source run over the registered sources, those by drawing go through the mediator's
 * groups, and coordinate queries are forwarded. SetParts supplies the parts; where one is absent,
 * most calls fall back to a neutral answer.
 */
#include "engine/BaseDisplayTypeManager.h"

#include "datamodel/ILegendDataSource.h"
#include "datamodel/SavedNumberExchange.h"
#include "engine/BaseDrawingSorter.h"
#include "engine/PlotCoordinateForwarding.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/DataExchange.h"
#include "kxscene/drawing/IDocDrawing3DSink.h"
#include "plot/BaseCurveMediator.h"
#include "plot/BaseDataSourceStats.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveGroup.h"
#include "plot/ICurveMediator.h"
#include "plot/IMultiSelectionPolicy.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

// Writing and reading share these two names. Changing either would leave the block or its type in
// existing saves unrecognised.
const wchar_t kDispTypeBlock[] = L"DispType";
const wchar_t kPlotTypeKey[] = L"PlotType";

// Sources are visited through non-const faces; the visits here only read them.
IPlotDataSource& Visitable(const IPlotDataSource& source) {
  return const_cast<IPlotDataSource&>(source);
}

// What a manager answers without a link visitor or a selection policy in its parts: nothing is
// linked, every drawing is selected alone.
class NoLinkVisitor : public IPlotDataSourceVisitor {
 public:
  void VisitTraceCharacteristics(ITraceCharacteristicsDataSource&) override {}
  void VisitHeader(IPlotHeaderDataSource&) override {}
  void VisitMarkerLegend(IMarkerLegendDataSource&) override {}
  void VisitDeltaMarker(IDeltaMarkerDataSource&) override {}
  void VisitMarker(IMarkerDataSource&) override {}
  void VisitLegend(ILegendDataSource&) override {}
  void VisitCurve(ICurveDataSource&) override {}
  void VisitStage(IStageDataSource&) override {}
  void VisitNote(INoteDataSource&) override {}
};

class NoSelectionPolicy : public IMultiSelectionPolicy {
 public:
  bool CanSelectTogether(const std::list<const IPlotDrawing*>&,
                         const IPlotDrawing&) const override {
    return false;
  }
};

}  // namespace

// The record exists, empty, from the start because SetParts assigns into it. Until then the
// getters find null members and use their fallbacks.
BaseDisplayTypeManager::BaseDisplayTypeManager(IPlotDoc& doc)
    : m_doc(doc), m_parts(std::make_unique<DisplayTypeParts>()) {}

BaseDisplayTypeManager::~BaseDisplayTypeManager() {
  // The drawings go first: a curve drawing leaves the mediator's groups as it goes, and the
  // drawings show sources that the parts own (the mediator's stock sources, the kind's extras),
  // so no drawing may outlive a part. Each drawing leaves the document before it is deleted, so
  // no view keeps a dangling drawing. Then the parts go, in the order the record declares;
  // while they do, GetParts() is null, so a part that calls back here (a mediator unlinking its
  // legend) finds no parts rather than parts half released.
  UnlinkAllDataSources();
  // unique_ptr::reset stores null before it deletes the old record. That is why GetPartsMediator
  // and the other accessors test m_parts itself and not just its members.
  m_parts.reset();
  m_subViewControllers.clear();
}

// Replaces the whole record, so a member left empty in the new one does not keep its earlier part.
// Drawings showing sources that the old parts own must be removed beforehand, for the reason given
// in the destructor.
void BaseDisplayTypeManager::SetParts(DisplayTypeParts parts) { *m_parts = std::move(parts); }

BaseCurveMediator* BaseDisplayTypeManager::GetPartsMediator() const {
  return m_parts ? m_parts->mediator.get() : nullptr;
}

// The result is null without a mediator and also when the mediator does not implement the mapper
// interface. The callers below treat both cases alike.
const ICurveDrawingMapper* BaseDisplayTypeManager::GetCurveDrawingMapper() const {
  return dynamic_cast<const ICurveDrawingMapper*>(GetPartsMediator());
}

// The fallback is one static object shared by all managers, which works because it holds no state.
// A source linked through it gets no drawing.
IPlotDataSourceVisitor& BaseDisplayTypeManager::GetLinkVisitor() {
  if (m_parts && m_parts->linkVisitor) return *m_parts->linkVisitor;
  static NoLinkVisitor none;
  return none;
}

const IMultiSelectionPolicy& BaseDisplayTypeManager::GetMultiSelectionPolicy() const {
  if (m_parts && m_parts->multiSelectionPolicy) return *m_parts->multiSelectionPolicy;
  static const NoSelectionPolicy none;
  return none;
}

const ICurveMediator* BaseDisplayTypeManager::GetCurveMediator() const {
  return GetPartsMediator();
}

ICurveMediator* BaseDisplayTypeManager::GetCurveMediatorForEdit() { return GetPartsMediator(); }

ICurveMediator* BaseDisplayTypeManager::GetCurveContainerForEdit() {
  return GetCurveMediatorForEdit();
}

// Without a sorter the list keeps the order the caller gave it, and front has no effect.
void BaseDisplayTypeManager::SortDrawings(std::list<const IPlotDrawing*>& drawings,
                                          const IPlotDrawing* front) const {
  if (m_parts && m_parts->sorter) m_parts->sorter->SortDrawings(drawings, front);
}

// RemoveDrawingsForSource calls this while the drawing is still alive. Curve drawings are taken
// out of the mediator here, unless the parts declare that they leave it on destruction; doing both
// would remove them twice. Reading m_parts after the mediator test is sound, since a mediator is
// only found when the record exists.
void BaseDisplayTypeManager::OnRemoveDrawing(const IPlotDrawing& drawing) {
  BaseCurveMediator* mediator = GetPartsMediator();
  if (!mediator || m_parts->curvesLeaveMediatorAsDestroyed) return;
  if (auto* curve = dynamic_cast<ICurveDrawing*>(const_cast<IPlotDrawing*>(&drawing)))
    mediator->RemoveCurveDrawing(*curve);
}

// --- Linking and the drawing registry

void BaseDisplayTypeManager::LinkDataSource(const IPlotDataSource& source) {
  // A source that already has drawings is refreshed, so linking it twice does not draw it twice.
  // This and RefreshOutput call each other but cannot loop: this side needs a non-empty drawing
  // set, the other side a missing entry.
  if (HasDrawingForSource(source)) {
    RefreshOutput(source, true);
    return;
  }
  Visitable(source).Accept(GetLinkVisitor());
}

// The hook runs after the drawings are gone, and it runs even if the source had none.
void BaseDisplayTypeManager::UnlinkDataSource(const IPlotDataSource& source) {
  RemoveDrawingsForSource(source);
  OnUnlinkDataSource(source);
}

void BaseDisplayTypeManager::RefreshOutput(const IPlotDataSource& source, bool notify) {
  auto it = m_srcDrawingMap.find(source.GetID());
  if (it == m_srcDrawingMap.end()) {
    // Refreshing a source that was never registered links it, so callers need not know whether it
    // has been shown yet.
    LinkDataSource(source);
    return;
  }
  for (const auto& drawing : it->second) drawing->Invalidate(notify);
}

// An entry with an empty set counts as no drawing, so the source would be linked anew rather than
// refreshed.
bool BaseDisplayTypeManager::HasDrawingForSource(const IPlotDataSource& source) const {
  auto it = m_srcDrawingMap.find(source.GetID());
  return it != m_srcDrawingMap.end() && !it->second.empty();
}

// Takes ownership. If either check fails, the drawing is destroyed on return and neither the
// registry nor the sink has seen it.
void BaseDisplayTypeManager::AddDrawingForSource(std::unique_ptr<IPlotDrawing> drawing) {
  if (!KX_ASSERT(drawing && "a link visitor hands over only drawings it made")) return;
  const IPlotDataSource* source = drawing->GetDataSource();
  if (!KX_ASSERT(source && "a registered drawing shows a data source")) return;
  const long id = source->GetID();
  // A source may have several drawings. The first one records the source pointer, and later ones
  // with the same id leave that pointer as it is.
  m_idSrcMap.try_emplace(id, source);
  // The raw pointer is taken before the move, which leaves the unique_ptr empty. It stays valid
  // because the registry now owns the object.
  IPlotDrawing* shown = drawing.get();
  m_srcDrawingMap[id].push_back(std::move(drawing));
  const bool show = ShowDrawingInViews(*shown);
  m_doc.GetPlotDrawSink().AddDrawObject2(shown, show, show);
}

unsigned BaseDisplayTypeManager::RemoveDrawingsForSource(const IPlotDataSource& source) {
  const long id = source.GetID();
  auto it = m_srcDrawingMap.find(id);
  if (it != m_srcDrawingMap.end()) {
    DrawingSet& drawings = it->second;
    while (!drawings.empty()) {
      // The drawing leaves the set before anyone is told, so a callback that queries the registry
      // no longer finds it. The local owner deletes it at the end of each round, after the
      // mediator and the sink have let go of it.
      std::unique_ptr<IPlotDrawing> drawing = std::move(drawings.front());
      drawings.erase(drawings.begin());
      OnRemoveDrawing(*drawing);
      m_doc.GetPlotDrawSink().RemoveDrawObject(drawing.get(), true);
    }
    m_srcDrawingMap.erase(it);
  }
  // Counts source entries, not drawings: a registered source with three drawings gives 1, an
  // unknown one gives 0.
  return static_cast<unsigned>(m_idSrcMap.erase(id));
}

// Each round must erase the first entry for the loop to end. The registered sources must therefore
// still be alive and report the id they were registered under. OnUnlinkDataSource is not called on
// this path.
void BaseDisplayTypeManager::UnlinkAllDataSources() {
  while (!m_idSrcMap.empty()) RemoveDrawingsForSource(*m_idSrcMap.begin()->second);
  KX_ASSERT(m_idSrcMap.size() == 0);
  KX_ASSERT(m_srcDrawingMap.size() == 0);
}

// Hook for UnlinkDataSource. UnlinkAllDataSources bypasses it, so an override cannot rely on it
// for teardown.
void BaseDisplayTypeManager::OnUnlinkDataSource(const IPlotDataSource&) {}

// The caller gets plain pointers; they end with the next removal for this source. An unknown id
// gives an empty list and 0.
unsigned BaseDisplayTypeManager::GetDrawings(long sourceID,
                                             std::list<const IPlotDrawing*>& out) const {
  out.clear();
  auto it = m_srcDrawingMap.find(sourceID);
  if (it != m_srcDrawingMap.end())
    for (const auto& drawing : it->second) out.push_back(drawing.get());
  return static_cast<unsigned>(out.size());
}

unsigned BaseDisplayTypeManager::GetDrawingsForEdit(long sourceID, std::list<IPlotDrawing*>& out) {
  out.clear();
  auto it = m_srcDrawingMap.find(sourceID);
  if (it != m_srcDrawingMap.end())
    for (const auto& drawing : it->second) out.push_back(drawing.get());
  return static_cast<unsigned>(out.size());
}

// The count is of drawings, not of sources.
unsigned BaseDisplayTypeManager::GetAllDrawings(DrawingMap& out) const {
  out.clear();
  unsigned count = 0;
  for (const auto& [id, drawings] : m_srcDrawingMap) {
    auto& list = out[id];
    for (const auto& drawing : drawings) list.push_back(drawing.get());
    count += static_cast<unsigned>(drawings.size());
  }
  return count;
}

// Sources without a visible drawing are left out of the map entirely. Say source 5 has two
// drawings, one of them visible, and source 8 has one hidden drawing: the map holds only key 5
// with one drawing and the result is 1, where GetAllDrawings would list both keys and return 3.
unsigned BaseDisplayTypeManager::GetAllVisibleDrawings(DrawingMap& out,
                                                       const IPlotRefreshContext& context) const {
  out.clear();
  unsigned count = 0;
  for (const auto& [id, drawings] : m_srcDrawingMap) {
    std::list<const IPlotDrawing*> visible;
    for (const auto& drawing : drawings)
      if (context.IsDrawingVisibleInView(drawing.get())) visible.push_back(drawing.get());
    if (visible.empty()) continue;
    count += static_cast<unsigned>(visible.size());
    out[id] = std::move(visible);
  }
  return count;
}

// --- Display-type block

bool BaseDisplayTypeManager::WriteDisplayTypeBlock(io::CBlock& parent) const {
  io::CBlock dispType(kDispTypeBlock);
  int plotType = static_cast<int>(GetPlotType());
  io::DoDataExchange(dispType, false, kPlotTypeKey, plotType);
  bool result = true;
  if (const ICurveMediator* mediator = GetCurveMediator())
    result = mediator->WriteCameraBlock(dispType);
  // The block is added even when the mediator reports failure, so the plot type is saved in either
  // case and only the return value tells of the camera.
  parent << dispType;
  return result;
}

bool BaseDisplayTypeManager::ReadDisplayTypeBlock(io::CBlock& parent) {
  io::CBlock dispType(kDispTypeBlock);
  parent >> dispType;
  if (!parent.Found()) {
    // A missing block is no error. The flag is reset so that the miss does not show in the
    // parent's later reads.
    parent.ResetFound();
    return true;
  }
  // The block (the view's camera) of another kind, or of none, is not this plot's: the plot keeps
  // the camera of its kind, and the next save writes its own type.
  const long plotType = GetPlotType();
  const io::CBlock_named_value* saved = dispType.FindValue(kPlotTypeKey);
  long read = id::invalidID;
  // A missing value and one that is not a number are treated alike: read is then not trusted and
  // the message shows a question mark in its place.
  const bool isNumber = saved != nullptr && saved->GetBlockValue().GetValue(read);
  // If the save says 7 and this plot's type is 3, the message carries 7 and 3, the result is false
  // and the mediator never sees the block.
  if (!isNumber || read != plotType) {
    PlotUtils::PostMessage(
        1, kSavedValueRepaired, -1,
        {AString(kPlotTypeKey), isNumber ? AString::Format(L"%ld", read) : AString(L"?"),
         AString::Format(L"%ld", plotType)},
        nullptr);
    return false;
  }
  ICurveMediator* mediator = GetCurveMediatorForEdit();
  // Without a mediator there is no camera to restore, so a matching block counts as read.
  return mediator ? mediator->ReadCameraBlock(dispType) : true;
}

// --- Forwarders and defaults

void BaseDisplayTypeManager::CreateCoordinateBar(CWnd* parent) {
  m_doc.CreateCoordinateBar(parent);
}

// The parts keep ownership, and the result is null when the kind supplies no property server or
// the parts are already being released.
IPlotPropertyServer* BaseDisplayTypeManager::GetDisplayTypeProperty() {
  return m_parts ? m_parts->displayTypeProperty.get() : nullptr;
}

void BaseDisplayTypeManager::SynchronizeCurveData(IProgressMonitor* monitor) {
  if (ICurveMediator* mediator = GetCurveMediatorForEdit()) mediator->SynchronizeCurveData(monitor);
}

// A mediator synchronised without a command refreshes its legend.
void BaseDisplayTypeManager::RefreshLegend() {
  if (ICurveMediator* mediator = GetCurveMediatorForEdit()) mediator->Synchronize(nullptr);
}

// Works once per manager; a further call asserts and creates nothing. The flag is set only after
// DoCreateStockSources returns, so code running inside it still sees the sources as not yet
// created.
void BaseDisplayTypeManager::CreateStockSources() {
  if (!KX_ASSERT(!m_bStockSourcesCreated)) return;
  DoCreateStockSources();
  m_bStockSourcesCreated = true;
}

int BaseDisplayTypeManager::GetDefaultLegendDockMode() const { return 0; }

// An empty set means that no dock mode is ruled out.
void BaseDisplayTypeManager::GetDisallowedLegendDockModes(std::set<int>& modes) const {
  modes.clear();
}

bool BaseDisplayTypeManager::IsLegendTransposed(const ILegendDataSource& legend) const {
  const unsigned curves = static_cast<unsigned>(legend.GetCurveCount());
  const TraceCharacteristicsMgr* traceChars = m_doc.GetDataModel().GetTraceCharacteristicsMgr();
  const unsigned characteristics = traceChars ? traceChars->GetNumTraceCharacteristics() : 0;
  // The legend is transposed once the characteristics outnumber the curves by at least four. With
  // 3 curves, 7 characteristics transpose it and 6 do not. Without a characteristics manager the
  // count is 0, which cannot reach the limit for any normal curve count.
  return characteristics >= curves + 4;
}

bool BaseDisplayTypeManager::SupportsDataReduction() const { return true; }

bool BaseDisplayTypeManager::IsCurveReducible(long curveSourceID) const {
  return PlotUtils::CompareTraceTexts(curveSourceID, 0, GetPlotDoc());
}

// Appends without clearing, unlike the registry getters, so a caller can gather the drawings of
// several picks in one list. By default a drawing brings no companions with it.
void BaseDisplayTypeManager::GetDrawingsToSelect(std::list<const IPlotDrawing*>& out,
                                                 const IPlotDrawing& drawing) const {
  out.push_back(&drawing);
}

// AddDrawingForSource asks this once, when it registers a drawing, and passes the answer to the
// sink. A drawing refused here is still registered and owned.
bool BaseDisplayTypeManager::ShowDrawingInViews(const IPlotDrawing&) const { return true; }

void BaseDisplayTypeManager::NotifySelectionChanged(bool) {}

bool BaseDisplayTypeManager::CanSelectTogether(const std::list<const IPlotDrawing*>& selection,
                                               const IPlotDrawing& candidate) const {
  return GetMultiSelectionPolicy().CanSelectTogether(selection, candidate);
}

void* BaseDisplayTypeManager::GetInterface(const std::type_info&) { return nullptr; }

// --- Command notices

bool BaseDisplayTypeManager::BroadcastToDrawings(IVelmarCommand* command) {
  if (BaseCurveMediator* mediator = GetPartsMediator()) mediator->SynchronizeForCommand(command);
  return TellDrawingsOfCommand(command);
}

bool BaseDisplayTypeManager::TellDrawingsOfCommand(IVelmarCommand* command) {
  // Without a command there is nothing to tell the drawings, and that counts as success. The
  // mediator has had its call by then, null command included.
  if (!command) return true;
  for (const auto& [id, drawings] : m_srcDrawingMap)
    for (const auto& drawing : drawings) drawing->OnUpdateCommand(command);
  return true;
}

// The mediator comes first here too; the trace flags are set on the curve drawings that exist
// after it has synchronised.
bool BaseDisplayTypeManager::SynchronizeTraceStates(IVelmarCommand* command) {
  if (BaseCurveMediator* mediator = GetPartsMediator()) mediator->Synchronize(command);
  return SynchronizeDrawingTraceStates(command);
}

// Two independent passes: one sets the error state on the curves of each trace, the other passes
// the command to every registered drawing. The second also runs when the document has no owner.
bool BaseDisplayTypeManager::SynchronizeDrawingTraceStates(IVelmarCommand* command) {
  if (IPlotOwner* owner = m_doc.GetPlotOwner()) {
    std::vector<long> traceIDs;
    owner->GetTraceIDs(traceIDs);
    for (long traceID : traceIDs) {
      const AString name = owner->GetTraceName(traceID);
      // The flag is true for a trace in order and false for one in error. Curves are looked up by
      // the trace's name, not its id.
      const bool flag = !owner->IsTraceInError(traceID);
      std::vector<const IPlotDrawing*> curves;
      m_doc.GetAllCurveDrawingsForTrace(curves, name, false);
      for (const IPlotDrawing* curve : curves) {
        // The document lists the drawings it shows; the manager owns them and may change them.
        if (auto* curveDrawing = dynamic_cast<ICurveDrawing*>(const_cast<IPlotDrawing*>(curve)))
          curveDrawing->SetTraceStateFlag(flag);
      }
    }
  }
  for (const auto& [id, drawings] : m_srcDrawingMap)
    for (const auto& drawing : drawings) drawing->NeedsUpdateForCommand(command);
  return true;
}

// --- Curve queries

void BaseDisplayTypeManager::CollectCurveSources(std::vector<const ICurveDataSource*>& out) const {
  out.clear();
  std::list<const IPlotDataSource*> sources;
  for (const auto& [id, source] : m_idSrcMap) sources.push_back(source);
  BaseDataSourceStats stats;
  stats.CollectStats(sources);
  out.assign(stats.GetCurveSources().begin(), stats.GetCurveSources().end());
}

// Builds the name a curve is listed and found under. The trace name "a,b" with the texts "x" and
// blank is split at the comma, joined as "a b", and becomes "a b : x"; the blank text adds no
// separator.
AString BaseDisplayTypeManager::GetCurveLabel(const ICurveDataSource& curve) {
  AString trace = curve.GetTraceName();
  trace.Trim();
  std::vector<AString> parts;
  trace.TokenizeString(L",", parts, true);
  AString label;
  for (const AString& part : parts) label += part + L" ";
  label.TrimRight();
  for (AString text : {curve.GetFirstTraceText(), curve.GetSecondTraceText()}) {
    text.Trim();
    if (!text.IsEmpty()) label += AString(L" : ") + text;
  }
  return label;
}

const ICurveMediator* BaseDisplayTypeManager::GetCurveContainer() const {
  return GetCurveMediator();
}

namespace {

// Asks each curve group of the mediator, in the mediator's order, for the curve drawing.
ICurveDrawing* FindCurveInGroups(const ICurveMediator* container, long id) {
  // The cast gives null for a null container as well, so a plot without a mediator simply finds no
  // curve.
  const auto* mediator = dynamic_cast<const BaseCurveMediator*>(container);
  if (!mediator) return nullptr;
  std::vector<ICurveGroup*> groups;
  mediator->GetAllCurveGroups(groups);
  for (ICurveGroup* group : groups)
    if (ICurveDrawing* curve = group ? group->GetCurveDrawing(id) : nullptr) return curve;
  return nullptr;
}

}  // namespace

// The id goes to the curve groups and is not looked up in m_srcDrawingMap, whose keys are source
// ids.
const ICurveDrawing* BaseDisplayTypeManager::FindCurveDrawing(long id) const {
  return FindCurveInGroups(GetCurveContainer(), id);
}

ICurveDrawing* BaseDisplayTypeManager::FindCurveDrawingForEdit(long id) {
  return FindCurveInGroups(GetCurveContainerForEdit(), id);
}

// Lists the ids in the order of CollectCurveSources, as GetAllCurveNames does for the names. Entry
// n of both belongs to the same curve as long as no source is linked or unlinked in between.
unsigned BaseDisplayTypeManager::GetAllCurveSourceIDs(std::vector<long>& out) const {
  out.clear();
  std::vector<const ICurveDataSource*> curves;
  CollectCurveSources(curves);
  for (const ICurveDataSource* curve : curves) out.push_back(curve->GetID());
  return static_cast<unsigned>(out.size());
}

// The name is compared with the full label from GetCurveLabel, ignoring case, so a bare trace name
// misses a curve whose label carries extra texts. If labels repeat, the first curve found is
// returned.
long BaseDisplayTypeManager::GetCurveSourceIDByName(const AString& name) const {
  std::vector<const ICurveDataSource*> curves;
  CollectCurveSources(curves);
  for (const ICurveDataSource* curve : curves)
    if (GetCurveLabel(*curve).EqualsNoCase(name)) return curve->GetID();
  return id::invalidID;
}

unsigned BaseDisplayTypeManager::GetAllCurveNames(std::vector<AString>& out) const {
  out.clear();
  std::vector<const ICurveDataSource*> curves;
  CollectCurveSources(curves);
  for (const ICurveDataSource* curve : curves) out.push_back(GetCurveLabel(*curve));
  return static_cast<unsigned>(out.size());
}

// An unknown id gives an empty name.
AString BaseDisplayTypeManager::GetCurveName(long id) const {
  const ICurveDataSource* curve = GetCurveSource(id);
  return curve ? GetCurveLabel(*curve) : AString();
}

const ICurveDataSource* BaseDisplayTypeManager::GetCurveSource(long id) const {
  std::vector<const ICurveDataSource*> curves;
  CollectCurveSources(curves);
  for (const ICurveDataSource* curve : curves)
    if (curve->GetID() == id) return curve;
  return nullptr;
}

// A plot kind without a mapper must not be asked for definitions. If it is, the failure is
// reported and the caller still gets a defined result, an emptied list and 0, instead of leftovers
// from an earlier call.
unsigned BaseDisplayTypeManager::GetCurveDefinitions(std::vector<long>& out,
                                                     long curveSourceID) const {
  if (const ICurveDrawingMapper* mapper = GetCurveDrawingMapper())
    return mapper->GetCurveDefinitions(out, curveSourceID);
  KX_FAIL("the plot kind has no curve drawing mapper");
  out.clear();
  return 0;
}

// Follows the same pattern as GetCurveDefinitions; without a mapper the answer is
// kNoCurveDefinition.
long BaseDisplayTypeManager::CheckCurve(long curveDrawingID) const {
  if (const ICurveDrawingMapper* mapper = GetCurveDrawingMapper())
    return mapper->CheckCurve(curveDrawingID);
  KX_FAIL("the plot kind has no curve drawing mapper");
  return kNoCurveDefinition;
}

long BaseDisplayTypeManager::GetCurveDrawingID(long curveSourceID, long curveDefinition) const {
  if (const ICurveDrawingMapper* mapper = GetCurveDrawingMapper())
    return mapper->GetCurveDrawingID(curveSourceID, curveDefinition);
  KX_FAIL("the plot kind has no curve drawing mapper");
  return id::invalidID;
}

// --- Sub-view render controllers

IPlotSubViewRenderController* BaseDisplayTypeManager::GetOrCreateSubViewController(IPlotView& view,
                                                                                   long subViewID) {
  // The view id comes first and the sub-view id second. The lookups below rely on that order when
  // they filter on one half of the key and index their result by the other.
  const std::pair<long, long> key{view.GetViewID(), subViewID};
  auto it = m_subViewControllers.find(key);
  if (it != m_subViewControllers.end()) return it->second.get();
  std::unique_ptr<IPlotSubViewRenderController> controller =
      CreateSubViewController(subViewID, view);
  // A null controller is not stored, so the next request for the same pair tries to create it
  // again.
  if (!KX_ASSERT(controller && "the plot kind makes a controller for its sub-views"))
    return nullptr;
  // The controller is stored before the curve group is told of the camera, so a request for it
  // during that call finds this one rather than making a second.
  IPlotSubViewRenderController* made =
      m_subViewControllers.emplace(key, std::move(controller)).first->second.get();
  // Curves built before the view had a controller were reduced for the whole window. A
  // controller that starts elsewhere (a camera read from a file) has them reduced again for
  // the window it shows, as a zoom to that window would.
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  float fx0 = 0, fx1 = 1, fy0 = 0, fy1 = 1, fz0 = 0, fz1 = 1;
  // Both sets of limits start as 0 to 1, so a controller that leaves them untouched compares as
  // showing the whole window and triggers no work.
  made->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  made->GetFitAllCameraSettings(fx0, fx1, fy0, fy1, fz0, fz1);
  auto* mediator = dynamic_cast<BaseCurveMediator*>(GetCurveMediatorForEdit());
  // A view that is not also a refresh context gives null here, and the extra reduction is then
  // skipped.
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  // Only x and y decide. A current x range of 0.25 to 0.75 against a fit of 0 to 1 has the group
  // reduce its curves again, while a difference in z alone does not.
  if (mediator && context && (x0 != fx0 || x1 != fx1 || y0 != fy0 || y1 != fy1)) {
    if (ICurveGroup* group = mediator->FindCurveGroupBySubViewID(subViewID))
      group->OnCameraChanged(*context, 0);
  }
  return made;
}

// The result is indexed by view id. No entry can overwrite another, because a view has at most one
// controller for a given sub-view.
void BaseDisplayTypeManager::GetSubViewControllersBySubView(
    std::map<long, IPlotSubViewRenderController*>& out, long subViewID) {
  out.clear();
  for (const auto& [key, controller] : m_subViewControllers)
    if (key.second == subViewID) out[key.first] = controller.get();
}

// Asks each controller for its sub-view id instead of reading the key, and returns a plain list
// without the view ids.
void BaseDisplayTypeManager::GetSubViewControllerList(std::list<IPlotSubViewRenderController*>& out,
                                                      long subViewID) const {
  out.clear();
  for (const auto& [key, controller] : m_subViewControllers)
    if (controller->GetSubViewID() == subViewID) out.push_back(controller.get());
}

// The counterpart of GetSubViewControllersBySubView: the view is fixed and the result is indexed
// by sub-view id. The manager keeps ownership of the controllers.
void BaseDisplayTypeManager::GetSubViewControllersOfView(
    std::map<long, IPlotSubViewRenderController*>& out, long viewID) {
  out.clear();
  for (const auto& [key, controller] : m_subViewControllers)
    if (key.first == viewID) out[key.second] = controller.get();
}

void BaseDisplayTypeManager::GetSubViewControllersOfView(
    std::map<long, const IPlotSubViewRenderController*>& out, long viewID) const {
  out.clear();
  for (const auto& [key, controller] : m_subViewControllers)
    if (key.first == viewID) out[key.second] = controller.get();
}

// Queries that name a curve drawing take their coordinate source from GetCoordinateSourceOfCurve,
// so sub-views can answer through different sources. The id is passed along as well, because one
// source may serve several curves.
bool BaseDisplayTypeManager::GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                                              long curveDrawingID) const {
  return coordinate_forwarding::GetValuesAtSweep(GetCoordinateSourceOfCurve(curveDrawingID), values,
                                                 sweep, curveDrawingID);
}

bool BaseDisplayTypeManager::GetScreenYOfZero(double& y, long curveDrawingID) const {
  return coordinate_forwarding::GetScreenYOfZero(GetCoordinateSourceOfCurve(curveDrawingID), y,
                                                 curveDrawingID);
}

bool BaseDisplayTypeManager::GetScreenCoordinateByPlot(int& x, int& y,
                                                       const std::vector<Value>& values,
                                                       long curveDrawingID,
                                                       const IPlotRefreshContext& view) const {
  return coordinate_forwarding::GetScreenCoordinateByPlot(
      GetCoordinateSourceOfCurve(curveDrawingID), x, y, values, curveDrawingID, view);
}

// No curve is named here, so the plot-wide GetCoordinateSource answers for the pixel position. The
// two name getters below do the same.
bool BaseDisplayTypeManager::GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                                                   const IPlotRefreshContext& view,
                                                   bool allowOutside) const {
  return coordinate_forwarding::GetPlotCoordinateText(GetCoordinateSource(), texts, x, y, view,
                                                      allowOutside);
}

int BaseDisplayTypeManager::GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const {
  return coordinate_forwarding::GetCoordinateNames(GetCoordinateSource(), names);
}

int BaseDisplayTypeManager::GetReadoutNames(std::vector<CartesianCoordinateName>& names) const {
  return coordinate_forwarding::GetReadoutNames(GetCoordinateSource(), names);
}

// Back to the source of the curve, since which coordinates apply can differ from one curve to
// another.
int BaseDisplayTypeManager::GetCoordinateIndicesForCurve(std::vector<int>& indices,
                                                         long curveDrawingID) const {
  return coordinate_forwarding::GetCoordinateIndicesForCurve(
      GetCoordinateSourceOfCurve(curveDrawingID), indices, curveDrawingID);
}

bool BaseDisplayTypeManager::GetCurveDataPoints(std::vector<std::vector<Value>>& points,
                                                unsigned& component, long curveDrawingID) const {
  return coordinate_forwarding::GetCurveDataPoints(GetCoordinateSourceOfCurve(curveDrawingID),
                                                   points, component, curveDrawingID);
}

// Runs the other way from GetValuesAtSweep: the point is the input and the sweep value the output,
// so both must use the same curve's source to agree.
bool BaseDisplayTypeManager::GetSweepValueAtPoint(Value& sweep, long curveDrawingID,
                                                  const std::vector<Value>& point) const {
  return coordinate_forwarding::GetSweepValueAtPoint(GetCoordinateSourceOfCurve(curveDrawingID),
                                                     sweep, curveDrawingID, point);
}
