#pragma once
// What every plot kind's display-type manager shares: the registry of drawings built from each
// source (owned here, shown through the document's drawing sink), linking through the kind's
// link visitor, the plot type saved as "DispType", command notices to the drawings, curve
// queries over the linked curve sources and one sub-view render controller per view and
// sub-view. The kind's parts (mediator, sorter, selection policy, link visitor, property server
// and the kind's extras) are one record, DisplayTypeParts, which the kind's constructor makes
// and hands over and which this base owns and answers the parts' services from.
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/DisplayTypeParts.h"
#include "engine/ISourceVisitorManipulator.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/PlotApi.h"

class BaseCurveMediator;
class ICurveDataSource;
class IPlotDataSourceVisitor;
class IPlotDoc;

class PLOT_API BaseDisplayTypeManager : public IDisplayTypeManager,
                                        public virtual ISourceVisitorManipulator {
 public:
  using SourceMap = std::map<long, const IPlotDataSource*>;
  // In the order the link visitor made them, so that nothing depends on where they live.
  using DrawingSet = std::vector<std::unique_ptr<IPlotDrawing>>;

  explicit BaseDisplayTypeManager(IPlotDoc& doc);
  BaseDisplayTypeManager(const BaseDisplayTypeManager&) = delete;
  BaseDisplayTypeManager& operator=(const BaseDisplayTypeManager&) = delete;
  // Unlinks every source, then releases the parts (see the definition for why in that order).
  ~BaseDisplayTypeManager() override;

  // IPlotDataLink: a source with drawings is refreshed, one without is linked.
  void LinkDataSource(const IPlotDataSource& source) override;
  void UnlinkDataSource(const IPlotDataSource& source) override;
  void RefreshOutput(const IPlotDataSource& source, bool notify) override;

  // A block of another plot type, or without one, is left unread with message 45181: false.
  bool ReadDisplayTypeBlock(io::CBlock& parent) override;
  bool WriteDisplayTypeBlock(io::CBlock& parent) const override;
  void CreateCoordinateBar(CWnd* parent) override;
  // The mediator, when the kind has one, sees the command first, then the drawings.
  bool BroadcastToDrawings(IVelmarCommand* command) override;
  bool SynchronizeTraceStates(IVelmarCommand* command) override;
  // The parts' property server; null where the kind has none.
  IPlotPropertyServer* GetDisplayTypeProperty() override;
  // IPlotDrawingSorter: the parts' sorter; without one the drawings keep their order.
  void SortDrawings(std::list<const IPlotDrawing*>& drawings,
                    const IPlotDrawing* front) const override;
  void SynchronizeCurveData(IProgressMonitor* monitor) override;
  void RefreshLegend() override;
  void CreateStockSources() override;
  int GetDefaultLegendDockMode() const override;
  void GetDisallowedLegendDockModes(std::set<int>& modes) const override;
  // A legend is transposed when the plot has at least four trace characteristics more than
  // the legend has curves.
  bool IsLegendTransposed(const ILegendDataSource& legend) const override;
  bool SupportsDataReduction() const override;
  // Whether the curve's trace texts agree, ignoring case: the rectangular plots' rule, which
  // the kinds that reduce otherwise replace.
  bool IsCurveReducible(long curveSourceID) const override;
  void GetDrawingsToSelect(std::list<const IPlotDrawing*>& out,
                           const IPlotDrawing& drawing) const override;
  bool ShowDrawingInViews(const IPlotDrawing& drawing) const override;
  void NotifySelectionChanged(bool add) override;

  // The parts, from the record: the mediator (also the curve container and drawing mapper),
  // the link visitor (without one nothing is linked) and the selection policy (without one
  // every drawing is selected alone). A kind that keeps a part elsewhere overrides its getter.
  virtual const ICurveDrawingMapper* GetCurveDrawingMapper() const;
  virtual IPlotDataSourceVisitor& GetLinkVisitor();
  virtual const IMultiSelectionPolicy& GetMultiSelectionPolicy() const;
  virtual const ICurveMediator* GetCurveMediator() const;
  virtual ICurveMediator* GetCurveMediatorForEdit();

  // IMultiSelectionPolicy, forwarded to the kind's policy.
  bool CanSelectTogether(const std::list<const IPlotDrawing*>& selection,
                         const IPlotDrawing& candidate) const override;

  // ISourceDrawingMapper
  unsigned GetDrawings(long sourceID, std::list<const IPlotDrawing*>& out) const override;
  unsigned GetDrawingsForEdit(long sourceID, std::list<IPlotDrawing*>& out) override;
  unsigned GetAllDrawings(DrawingMap& out) const override;
  unsigned GetAllVisibleDrawings(DrawingMap& out,
                                 const IPlotRefreshContext& context) const override;

  // IInterfaceQueriable: none here; kinds answer for their mediator's interfaces.
  void* GetInterface(const std::type_info& type) override;

  // ICurveDrawingMapper, forwarded to the kind's mapper (0, 5 and id::invalidID without one).
  unsigned GetCurveDefinitions(std::vector<long>& out, long curveSourceID) const override;
  long CheckCurve(long curveDrawingID) const override;
  long GetCurveDrawingID(long curveSourceID, long curveDefinition) const override;

  // IPlotCoordinate: each service goes to the kind's coordinate source (its mediator), when it
  // has one (PlotCoordinateForwarding.h).
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long curveDrawingID) const override;
  bool GetScreenYOfZero(double& y, long curveDrawingID) const override;
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                 long curveDrawingID,
                                 const IPlotRefreshContext& view) const override;
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override;
  int GetReadoutNames(std::vector<CartesianCoordinateName>& names) const override;
  int GetCoordinateIndicesForCurve(std::vector<int>& indices, long curveDrawingID) const override;
  bool GetCurveDataPoints(std::vector<std::vector<Value>>& points, unsigned& component,
                          long curveDrawingID) const override;
  bool GetSweepValueAtPoint(Value& sweep, long curveDrawingID,
                            const std::vector<Value>& point) const override;

  // ICurveManager
  const ICurveMediator* GetCurveContainer() const override;
  ICurveMediator* GetCurveContainerForEdit() override;
  const ICurveDrawing* FindCurveDrawing(long id) const override;
  ICurveDrawing* FindCurveDrawingForEdit(long id) override;
  unsigned GetAllCurveSourceIDs(std::vector<long>& out) const override;
  long GetCurveSourceIDByName(const AString& name) const override;
  unsigned GetAllCurveNames(std::vector<AString>& out) const override;
  AString GetCurveName(long id) const override;
  const ICurveDataSource* GetCurveSource(long id) const override;
  // The label of a curve source: "A,B" with descriptions "" and "d" gives "A B : d".
  static AString GetCurveLabel(const ICurveDataSource& curve);

  // IViewSubViewProvider
  IPlotSubViewRenderController* GetOrCreateSubViewController(IPlotView& view,
                                                             long subViewID) override;
  void GetSubViewControllersBySubView(std::map<long, IPlotSubViewRenderController*>& out,
                                      long subViewID) override;
  void GetSubViewControllerList(std::list<IPlotSubViewRenderController*>& out,
                                long subViewID) const override;
  void GetSubViewControllersOfView(std::map<long, IPlotSubViewRenderController*>& out,
                                   long viewID) override;
  void GetSubViewControllersOfView(std::map<long, const IPlotSubViewRenderController*>& out,
                                   long viewID) const override;

  // ISourceVisitorManipulator
  bool HasDrawingForSource(const IPlotDataSource& source) const override;
  void AddDrawingForSource(std::unique_ptr<IPlotDrawing> drawing) override;
  unsigned RemoveDrawingsForSource(const IPlotDataSource& source) override;

  // The record of the kind's parts; null while it is released.
  const DisplayTypeParts* GetParts() const { return m_parts.get(); }
  // For a kind that adds a part later (a stock source made over the mediator).
  DisplayTypeParts* GetPartsForEdit() { return m_parts.get(); }
  // The parts' mediator; null without one and while the parts are released.
  BaseCurveMediator* GetPartsMediator() const;

  IPlotDoc& GetPlotDoc() const { return m_doc; }
  // The sources with drawings, by id.
  const SourceMap& GetSourceMap() const { return m_idSrcMap; }

 protected:
  // The part that answers the coordinate services of the plot; none here.
  virtual const IPlotCoordinate* GetCoordinateSource() const { return nullptr; }
  // The part that answers the services of one curve drawing: the plot's, unless the kind keeps
  // its curves in several parts.
  virtual const IPlotCoordinate* GetCoordinateSourceOfCurve(long /*curveDrawingID*/) const {
    return GetCoordinateSource();
  }

  virtual void DoCreateStockSources() = 0;
  virtual void OnUnlinkDataSource(const IPlotDataSource& source);
  // Told about every drawing just before it leaves the document: a curve drawing leaves the
  // parts' mediator, unless the record says the mediator lets it go as it is destroyed.
  virtual void OnRemoveDrawing(const IPlotDrawing& drawing);
  // A new controller for the view and sub-view, or null.
  virtual std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(
      long subViewID, IPlotView& view) = 0;

  // The drawings' part of BroadcastToDrawings and SynchronizeTraceStates, for a kind that tells
  // its mediator otherwise: each drawing sees the command; the curves get the owner's trace
  // states and each drawing is asked whether it needs updating.
  bool TellDrawingsOfCommand(IVelmarCommand* command);
  bool SynchronizeDrawingTraceStates(IVelmarCommand* command);

  // Removes every drawing (without OnUnlinkDataSource); this base's destructor does it.
  void UnlinkAllDataSources();

  // Hands over the kind's parts; the kind's constructor calls it once, with what its MakeParts
  // made.
  void SetParts(DisplayTypeParts parts);

 private:
  // The curve sources among the linked sources, in ascending id.
  void CollectCurveSources(std::vector<const ICurveDataSource*>& out) const;

  bool m_bStockSourcesCreated = false;
  IPlotDoc& m_doc;
  std::unique_ptr<DisplayTypeParts> m_parts;
  SourceMap m_idSrcMap;
  std::map<long, DrawingSet> m_srcDrawingMap;
  // Keyed by (view id, sub-view id).
  std::map<std::pair<long, long>, std::unique_ptr<IPlotSubViewRenderController>>
      m_subViewControllers;
};
