#pragma once
// What a plot's x-markers share: which one is current, which one is the reference, and the
// reference curve of each. The x-markers themselves are sources of the display data manager;
// every lookup collects them afresh, in source order. It also keeps the per-plot-type limit on
// their number (2 on rectangular, Bode and stacked plots, none on digital ones, 0 elsewhere),
// runs the scripted add and edit, and saves its state as the block "CartesianXMarkerManager".
#include <list>

#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotApi.h"
#include "plot/XMarkerMgrUndoable.h"

class CartesianXMarkerDataSource;
class IVelmarCommand;
class PlotDisplayDataManager;
class VelmarCommand;
namespace io {
class CBlock;
}

class PLOT_API XMarkerMgr : public IXMarkerMgr {
 public:
  explicit XMarkerMgr(PlotDisplayDataManager& dataMgr);
  XMarkerMgr(const XMarkerMgr& other);
  XMarkerMgr& operator=(const XMarkerMgr&) = delete;
  ~XMarkerMgr() override;

  // --- Current and reference x-markers. Edits register the undoable state with the command
  // first (a null command changes the state without undo).
  long GetReferenceXMarkerSrcID() const { return m_undoable.m_refMarkerID; }
  long GetCurrentXMarkerSrcID() const { return m_undoable.m_currentMarkerID; }
  bool IsXMarkerReference(const CartesianXMarkerDataSource& xMarker) const override;
  bool IsXMarkerCurrent(const CartesianXMarkerDataSource& xMarker) const override;
  EXMarkerDrawMode GetXMarkerDrawMode(const CartesianXMarkerDataSource& xMarker) const override;
  // True makes the x-marker the reference; false leaves the plot without one.
  void SetXMarkerReference(IVelmarCommand* command, const CartesianXMarkerDataSource& xMarker,
                           bool reference) override;
  // True makes the x-marker current; false makes the first other x-marker current (the
  // current one stays when there is no other).
  void SetXMarkerCurrent(IVelmarCommand* command, const CartesianXMarkerDataSource& xMarker,
                         bool current) override;

  // --- Reference curves
  bool GetMarkerReferenceCurveIntersection(const CartesianXMarkerDataSource& xMarker, long& traceID,
                                           long& curveID) const;
  // An x-marker that has a reference curve keeps it.
  void SetCurveDataSourceIDAsReferenceIntersection(IVelmarCommand* command,
                                                   const CartesianXMarkerDataSource& xMarker,
                                                   long traceID, long curveID);
  const XMarkerMgrUndoable::ReferenceCurveMap& GetReferenceCurves() const {
    return m_undoable.m_referenceCurves;
  }

  // --- Lookups (source order; names compared ignoring case)
  void GetAllXMarkers(XMarkerList& xMarkers) const override;
  // Null without a current x-marker; a current id that no x-marker has is reported.
  const CartesianXMarkerDataSource* GetCurrentXMarkerDataSource() const override;
  AString GetXMarkerNameByID(long id) const;
  long GetXMarkerIDByName(const AString& name) const;
  // Digital plots and plots without an owner keep at least one x-marker.
  bool CanDeleteXMarker(const CartesianXMarkerDataSource& xMarker) const override;
  // Of a deletion that would take every x-marker of a plot that keeps one, the current
  // x-marker (else the first) is taken out of IDS and stays, with message 45191 naming it.
  void KeepOneXMarker(std::vector<long>& ids) const;

  // --- Edits
  // "MX1" (the next free name) at x 0, added without a command and made current directly.
  void AddDefaultXMarker() override;
  void EnsureCurrentXMarker() override;
  // 515 (message 45151) at the limit, else the command's result: 0, or 514 when refused.
  VelmarCommandError AddCartesianXMarker(AString& error, double x) override;
  VelmarCommandError AddCartesianXMarker(AString& error, const AString& name, double x);
  // 514 for an unknown name (no message, error text untouched).
  VelmarCommandError EditCartesianXMarker(AString& error, const AString& name, double x) override;
  // Deletes every x-marker but the current one under the command.
  bool OnDeleteAllXMarkers(VelmarCommand* command);

  // --- After a host command
  // When the command deleted the current x-marker, the first one left becomes current (none
  // when none is left); when it deleted the reference, the plot has none.
  void Update(IVelmarCommand* command);
  // X-markers the command deleted lose their reference curve, undoably, while the command is
  // first done; undo and redo replay that.
  void Synchronize(IVelmarCommand* command);

  // The block "CartesianXMarkerManager"; 2 and no change when it is missing.
  io::ReadError DoDataExchange(io::CBlock& block, bool reading);
  // After a plot's sources and this manager were read: a current or reference id of a damaged
  // file that names no x-marker of the plot is repaired to none, with message 45181.
  io::ReadError RepairSavedIDs();

 private:
  void CollectXMarkers(std::list<CartesianXMarkerDataSource*>& xMarkers) const;
  void RegisterForUndo(IVelmarCommand* command);
  // The limit goes out even when the answer is false; -1 when it is unknown.
  bool XMarkerCountLimitReached(int& limit) const;
  void PostXMarkerCountLimitReachedError(int limit) const;

  PlotDisplayDataManager& m_dataMgr;
  XMarkerMgrUndoable m_undoable;
};
