#pragma once
// The base of every Cartesian-family view: beside the plot view it offers "Fit X Window" (the
// X view window applied again) and "Best Vertical Fit" (the visible data fills each Y axis), both
// in the context menu next to the host's item, the limit of x-markers a view allows, "Add X
// Marker" at the left edge of the visible X window, and "Bring X Marker into view": a submenu of
// the x-markers outside the visible X window, each moved to its centre by one command.
#include <list>

#include "plot/BasePlotView.h"
#include "plot/ICartesianPlotView.h"
#include "plot/PlotApi.h"

class CartesianXMarkerDataSource;
class CCmdUI;

class PLOT_API BaseCartesianPlotView : public BasePlotView, public ICartesianPlotView {
  DECLARE_DYNAMIC(BaseCartesianPlotView)

 public:
  // Command ids of the view's menus.
  static constexpr unsigned kCmdFitXWindow = 45573;
  static constexpr unsigned kCmdBestVerticalFit = 45597;
  static constexpr unsigned kMenuFitWindow = 45568;
  static constexpr unsigned kMenuBestVisual = 45574;
  // The host's context-menu item next to which the view's items go.
  static constexpr unsigned kHostAnchorItem = 41076;
  static constexpr unsigned kCmdAddXMarker = 45119;
  static constexpr unsigned kCmdBringXMarkerIntoView = 45596;
  // One move command per x-marker listed in the submenu, at most 20.
  static constexpr unsigned kCmdMoveXMarkerFirst = 45576;
  static constexpr unsigned kCmdMoveXMarkerLast = 45595;

  explicit BaseCartesianPlotView(IPlotDoc& doc);
  ~BaseCartesianPlotView() override;

  // Whether the plot's scroll group has an X view window that applies (mode not 0, a unit with
  // a plain factor, a linear X axis).
  virtual bool CanFitXWindow();
  // Whether some Y axis with curves shown is linear.
  virtual bool CanBestVerticalFit();
  // The number of x-markers a view allows; true when the limit applies.
  virtual bool GetXMarkerLimit(int& limit);

  // x-marker drawings get fresh ids when a plot is loaded, so the x-marker layouts saved under
  // their old ids belong to no drawing: they are dropped, and the first layout writes them anew.
  void ReadViewInfo(const io::CBlock* block) override;

  // --- ICartesianPlotView
  void FitXInView() override;

  // Inserts "Fit X Window" before the host's item and, for plot type 1, "Best Vertical Fit"
  // after it.
  void DoUpdatePlotContextMenu(CMenu* menu) override;

  // --- Message handlers
  void OnFitXWindow();
  void OnUpdateFitXWindow(CCmdUI* cmdUI);
  void OnBestVerticalFit();
  void OnUpdateBestVerticalFit(CCmdUI* cmdUI);
  void OnAddXMarker();
  void OnUpdateAddXMarker(CCmdUI* cmdUI);
  void OnUpdateBringXMarkerIntoView(CCmdUI* cmdUI);
  void OnMoveXMarker(UINT id);
  void OnUpdateMoveXMarker(CCmdUI* cmdUI);

  // The x-markers outside the visible X window of the plot's scroll group in this view, sorted
  // by name ignoring case, the current one first.
  std::list<const CartesianXMarkerDataSource*> GetXMarkersOutOfView();

 protected:
  // Copies the items of the module's menu `menuID` into `target` at `pos`.
  static void InsertModuleMenu(CMenu* target, UINT menuID, int& pos);
  // "Fit X Window" before the host's item and, for plot type 1, "Best Vertical Fit" after it.
  void InsertFitMenus(CMenu* anchor);
  // Replaces "Bring X Marker into view" in the submenu by a popup of the x-markers outside the
  // view; the item stays as it is when there are none.
  void BuildXMarkerSubmenu(CMenu* submenu);

  DECLARE_MESSAGE_MAP()
};
