#pragma once
// A visual item of a plot (curve, axis, grid, legend, table, note, header, marker ...), seen by
// the 3D view library as a named drawing. Every plot drawing derives from it virtually, so that a
// drawing that also offers a kind face (a curve drawing) holds one IPlotDrawing.
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxscene/drawing/INamedDrawing3D.h"
#include "plot/PlotApi.h"

class IDraw3DDevice;
class IPlotAttribute;
class IPlotDataSource;
class IPlotDoc;
class IPlotDrawingVisitor;
class IPlotPropertyServer;
class IPlotRefreshContext;
class IPlotSnapEngine;
class IProbeHitProvider;
class IPropServer;
class IVelmarCommand;
struct PropTabInfo;

// Drawing categories, as the visibility dialog groups drawings.
enum EPlotDrawingCategory : int {
  kTracesCategory = 0,
  kNotesCategory = 1,
  kMarkersCategory = 2,
  kLegendsCategory = 3,
  kGraphDrawingsCategory = 4,
};

class PLOT_API IPlotDrawing : public INamedDrawing3D {
 public:
  // The servers and their tabs, as the document and the property manager exchange them.
  using PropServerTabs = std::vector<std::pair<IPropServer*, std::vector<PropTabInfo>>>;

  // The id the document issued for the drawing (kept in saved hidden-drawing lists).
  virtual long GetDrawingID() const = 0;
  virtual const IPlotDataSource* GetDataSource() const = 0;
  virtual IPlotDoc* GetPlotDoc() const = 0;
  using IDrawing3D::GetSubViewController;
  virtual ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const = 0;
  // An EPlotDrawingCategory.
  virtual int GetDrawingCategory() const = 0;
  virtual void InvalidateProbeData() = 0;
  virtual void ClearProbeDataNeedsRefreshing() = 0;
  virtual bool DoesProbeDataNeedRefreshing() const = 0;
  virtual void SetNeedsRebuild() = 0;
  // The display-type manager invalidates the drawings of a refreshed source with notify true.
  virtual void Invalidate(bool notify) = 0;
  using IDrawing3D::Draw;
  virtual bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) = 0;
  virtual bool DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int unused) = 0;
  virtual bool DrawOverlay(IDraw3DDevice* device, IPlotRefreshContext* context) = 0;
  virtual bool DrawItemHighlight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                 long item) = 0;
  // Calls the one visit of the drawing's kind with itself.
  virtual void Accept(IPlotDrawingVisitor& visitor) const = 0;
  virtual IProbeHitProvider* GetProbeHitProvider() = 0;
  virtual IPlotSnapEngine* GetSnapEngine() = 0;
  // The property server whose name equals the given one ignoring case, or null.
  virtual IPlotPropertyServer* GetPropertyServerByName(const AString& name) = 0;
  // Appends the property server and its tabs; answers the list's size, 0 without a server.
  virtual int ForwardToPropertyServer(PropServerTabs& servers) = 0;
  virtual bool IsAttributeValid(const IPlotAttribute* attribute) const = 0;
  virtual bool LayoutForScreen(IDraw3DDevice* device, IPlotRefreshContext* context);
  // Whether the user may delete it.
  virtual bool CanDelete() const = 0;
  // Every document update's command reaches every drawing here.
  virtual bool OnUpdateCommand(IVelmarCommand* command) = 0;
  // Called on every drawing after the trace states were synchronised for a command.
  virtual bool NeedsUpdateForCommand(IVelmarCommand* command) = 0;
};
