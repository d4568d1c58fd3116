#pragma once
// The plot document as every part of the module reaches it: data, views, selection, drawing
// sink, ids, coordinate bar, host messages, property servers and host-command updates.
#include <list>
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/IPlotDataLink.h"
#include "plot/PlotApi.h"

class BasePlotView;
class CPoint;
class CWnd;
class DigitalHeirarchyMgr;
class ICurveDrawing;
class ICurveManager;
class IColorKey;
class IDisplayTypeManager;
class IDocDrawing3DSink;
class IHighlightManager;
class IIDServer;
class IPlotCoordinate;
class IPlotDisplayDataManager;
class IPlotDrawing;
class IPlotDrawingSorter;
class IPlotOwner;
class IPlotRefreshContext;
class IPlotRenderCustomizer;
class IPlotView;
class IPlotViewDefaults;
class IPlotWrapperV2;
class IPropOwner;
class IPropServer;
class ISelectionManager;
class IVelmarCommand;
class PlotAttributeManager;
class PlotAttributeServer;
class PlotDisplayDataManager;
class Value;
struct PropTabInfo;
// The host's message severities; declared with their underlying type here.
enum MessageSeverity : int;

class PLOT_API IPlotDoc : public IPlotDataLink {
 public:
  using PropServerTabs = std::vector<std::pair<IPropServer*, std::vector<PropTabInfo>>>;

  virtual IIDServer& GetDocIDServer() const = 0;
  virtual IDocDrawing3DSink& GetPlotDrawSink() const = 0;
  virtual IPlotDrawingSorter& GetDrawingSorter() const = 0;
  virtual PlotAttributeServer& GetDocAttribServer() const = 0;
  virtual PlotAttributeManager& GetAttributeManager() const = 0;
  virtual ISelectionManager& GetSelectionManager() const = 0;
  virtual IHighlightManager& GetHighlightManager() const = 0;
  virtual const IPlotViewDefaults* GetPlotViewDefaults() const = 0;
  virtual const IPlotRenderCustomizer* GetPlotRenderCustomizer() const = 0;
  virtual const PlotDisplayDataManager& GetDisplayDataManager() const = 0;
  virtual PlotDisplayDataManager& GetDisplayDataManager() = 0;
  // True while the document brings its curves up to date with a view layout still to follow:
  // a curve reduced on the view's pixel columns then waits for that layout instead of being
  // built twice.
  virtual bool LayoutFollowsCurveSync() const = 0;
  // The same data manager through its interface, for the engine and the plot kinds, which sit
  // below the document.
  virtual const IPlotDisplayDataManager& GetDataModel() const = 0;
  virtual IPlotDisplayDataManager& GetDataModel() = 0;
  virtual const ICurveManager* GetCurveManager() const = 0;
  virtual ICurveManager* GetCurveManagerForEdit() = 0;
  virtual const IPlotCoordinate* GetPlotCoordinate() const = 0;
  virtual const IDisplayTypeManager* GetDisplayTypeManager() const = 0;
  virtual IDisplayTypeManager* GetDisplayTypeManager() = 0;
  virtual unsigned GetAllSources(std::list<const IPlotDataSource*>& out, bool withCurves) const = 0;
  virtual long GetIDForStockSource(const AString& name) = 0;
  // The drawing with the id in any view; null when there is none.
  virtual const IPlotDrawing* GetDrawingByID(long drawingID) const = 0;
  virtual long GetDrawingIDForSource(const IPlotDataSource& source, long index) const = 0;
  virtual IPlotOwner* GetPlotOwner() const = 0;
  virtual const IPropOwner& GetPropOwner() const = 0;
  virtual IPropOwner& GetPropOwnerForEdit() = 0;
  virtual bool IsActiveView(IPlotView* view) = 0;
  virtual const BasePlotView* GetActiveView(bool fallBackToFirst) const = 0;
  virtual BasePlotView* GetActiveViewForEdit(bool fallBackToFirst) = 0;
  virtual IPlotWrapperV2* GetPlotWrapperForEdit() = 0;
  virtual void RefreshAllViews(bool allManagedDocs, bool erase) const = 0;
  virtual void InvalidateLayoutInAllViews(const std::list<const IPlotDrawing*>& drawings,
                                          bool allManagedDocs, bool repaint) const = 0;
  virtual void InvalidateLayoutInAllViews(bool allManagedDocs, bool repaint) const = 0;
  virtual const BasePlotView* GetView(long viewID) const = 0;
  virtual BasePlotView* GetViewForEdit(long viewID) = 0;
  virtual void GetAllViews(std::list<const BasePlotView*>& out) const = 0;
  virtual void GetAllViewsForEdit(std::list<BasePlotView*>& out) = 0;
  virtual long GetCurveDataSourceID(long traceID, long curveID, long subID) = 0;
  virtual long GetCurveDataSourceID(long traceID, long curveID) = 0;
  virtual bool GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID, long& subID,
                                                       long sourceID) const = 0;
  virtual bool GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID,
                                                       long sourceID) const = 0;
  virtual bool GetDataIndexFromPrimarySweepValue(unsigned& index, const Value& value, long sourceID,
                                                 bool nearest) const = 0;
  virtual bool GetPrimarySweepValueFromDataIndex(Value& value, unsigned index,
                                                 long sourceID) const = 0;
  virtual AString GetPrimarySweepName(long sourceID) const = 0;
  virtual void AddNote(CPoint point, const AString& text) = 0;
  virtual void AddNote(CPoint point) = 0;
  // Makes the shared coordinate bar when needed and counts this document as its user.
  virtual void CreateCoordinateBar(CWnd* parent) = 0;
  virtual void SetScreenXYToCoordinateBar(int x, int y, const IPlotRefreshContext& context,
                                          const IPlotCoordinate* coordinate) = 0;
  virtual void SetValueToCoordinateBar(const std::vector<Value>& values, long sourceID,
                                       const IPlotCoordinate* coordinate) = 0;
  virtual void ResetCoordinateBar() = 0;
  virtual void AddMessage(MessageSeverity severity, const std::vector<AString>& args, int a, int b,
                          int c) const = 0;
  virtual IPropServer* GetPlotIPropServer(const AString& name) = 0;
  virtual int GetAllCurveDrawingsForTrace(std::vector<const IPlotDrawing*>& out,
                                          const AString& traceName, bool select) = 0;
  virtual void DeselectTraces() const = 0;
  virtual void SelectTracesOfSelectedCurveDrawings() = 0;
  virtual bool GetAccumulateMode() const = 0;
  virtual bool ToggleAccumulateMode() = 0;
  virtual bool IsAccumulateCurve(long sourceID) const = 0;
  virtual int GetActiveCurveDataSourceIDs(std::vector<long>& out) const = 0;
  // A live curve without settings of its own gets those a curve new to the plot gets.
  virtual void MakeNewCurveAttributes(long sourceID) = 0;
  virtual void DeleteSelection() = 0;
  virtual void MoveMarkerToNextDataPoint() = 0;
  virtual void MoveMarkerToPreviousDataPoint() = 0;
  virtual void MoveMarkerToNextCurve() = 0;
  virtual void MoveMarkerToPreviousCurve() = 0;
  virtual void MoveXMarkerToNextDataPoint() = 0;
  virtual void MoveXMarkerToPreviousDataPoint() = 0;
  virtual int GetMiscPlotPropertyServersForEdit(PropServerTabs& out) = 0;
  virtual void Update(IVelmarCommand* command) = 0;
  virtual void Synchronize(IVelmarCommand* command) = 0;
  virtual void SynchronizeLegend() = 0;
  virtual bool OwnsPropWin() const = 0;
  virtual bool OwnsPropDlg() const = 0;
  virtual bool AddColorKeyToPlotDoc(IColorKey* key) = 0;
  virtual bool RemoveColorKeyForCurveDrawing(ICurveDrawing& curve) = 0;
  virtual const DigitalHeirarchyMgr* GetDigitalMgr() const = 0;
  virtual double GetGlobalPlotScaleFactor() const = 0;
};
