#pragma once
// The base of every plot drawing: routes the 3D view library's passes to the plot's draw
// operations, keeps the drawing id, the document, the item's property server and one probe
// record per view, and answers the selection, contrast and category colours and texts.
#include <map>
#include <memory>

#include "kxcore/string/AString.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class Plot2DProbe;
class PlotRenderAttribute;

// The text of a drawing category (EPlotDrawingCategory) from the module's string table; an
// unknown category is reported and reads "Plot".
PLOT_API AString GetDrawingCategoryName(int category);

class PLOT_API BasePlotDrawing : public virtual IPlotDrawing {
 public:
  BasePlotDrawing(long drawingID, IPlotDoc* doc, std::unique_ptr<IPlotPropertyServer> server);
  ~BasePlotDrawing() override;
  BasePlotDrawing(const BasePlotDrawing&) = delete;
  BasePlotDrawing& operator=(const BasePlotDrawing&) = delete;

  // --- IDrawing3D
  bool DrawPass(IDraw3DDevice* device, int reserved, IView3DContext* context,
                int passKind) override;
  bool Draw(IDraw3DDevice* device, IView3DContext* context, bool opaquePass) override;
  ISubViewRenderController* GetSubViewController(IView3DContext* context) const override;

  // --- INamedDrawing3D: renaming, legend flags and legend entries are not offered.
  bool SetName(const AString& name) override;
  void SetLegendFlag(bool show) override;
  void SetTypeName(const AString& typeName) override;
  bool IsSelected() const override;
  AString GetCategoryName() const override;
  void GetLegendEntry(AString& text, COLORREF& color, int& lineStyle) const override;

  // --- IPlotDrawing
  long GetDrawingID() const override { return m_drawingID; }
  IPlotDoc* GetPlotDoc() const override { return m_pDoc; }
  using IPlotDrawing::GetSubViewController;
  void InvalidateProbeData() override;
  void ClearProbeDataNeedsRefreshing() override { m_probeDataNeedsRefresh = false; }
  bool DoesProbeDataNeedRefreshing() const override { return m_probeDataNeedsRefresh; }
  void Invalidate(bool notify) override;
  using IPlotDrawing::Draw;
  bool DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int unused) override;
  bool DrawItemHighlight(IDraw3DDevice* device, IPlotRefreshContext* context, long item) override;
  IPlotSnapEngine* GetSnapEngine() override { return nullptr; }
  IPlotPropertyServer* GetPropertyServerByName(const AString& name) override;
  int ForwardToPropertyServer(PropServerTabs& servers) override;
  bool IsAttributeValid(const IPlotAttribute* attribute) const override;
  bool CanDelete() const override { return false; }
  bool OnUpdateCommand(IVelmarCommand* command) override;
  bool NeedsUpdateForCommand(IVelmarCommand* command) override;

  // --- Own operations.
  // The colour of a drawing of the source: the selection colour while any drawing built from
  // the source is selected.
  virtual COLORREF GetSourceDrawColor(const IPlotDataSource* source, COLORREF color) const;
  virtual COLORREF GetDrawColor(COLORREF color) const;
  // With contrast, an unselected drawing answers the contrast colour of the colour.
  virtual COLORREF GetDrawColor(COLORREF color, bool contrast) const;
  virtual COLORREF GetSelectionColor() const;
  // The colour XORed channel by channel with the highlight colour.
  virtual COLORREF GetContrastColor(COLORREF color) const;
  // Drawings that keep probe geometry drop it here.
  virtual void InvalidateProbeGeometry();

  double GetGlobalPlotScaleFactor() const;
  // The document's render attribute, or the default when the document keeps none.
  const PlotRenderAttribute* GetPlotRenderAttribute() const;
  // The probe record of the context's view, made on first use.
  Plot2DProbe* GetViewProbeData(IPlotRefreshContext* context);
  void SetPropertyServer(std::unique_ptr<IPlotPropertyServer> server);
  IPlotPropertyServer* GetPropertyServer() const { return m_pPropertyServer.get(); }

 private:
  bool m_probeDataNeedsRefresh = true;
  long m_drawingID;
  IPlotDoc* m_pDoc;
  std::unique_ptr<IPlotPropertyServer> m_pPropertyServer;
  std::map<long, std::unique_ptr<Plot2DProbe>> m_viewProbeData;
};
