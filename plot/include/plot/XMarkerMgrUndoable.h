#pragma once
// The undoable state shared by a plot's x-markers: the reference and the current x-marker ids
// (id::invalidID when none) and, per x-marker id, the trace and curve whose intersection with
// it is shown. Every edit registers it with the host command first, so undo and redo restore
// all three together.
#include <map>
#include <utility>

#include "kxcore/undo/MUndoableObject.h"
#include "plot/PlotApi.h"

class PLOT_API XMarkerMgrUndoable : public MUndoableObject {
 public:
  // X-marker source id to (trace id, curve id).
  using ReferenceCurveMap = std::map<long, std::pair<long, long>>;

  XMarkerMgrUndoable();
  XMarkerMgrUndoable(const XMarkerMgrUndoable& other);
  XMarkerMgrUndoable& operator=(const XMarkerMgrUndoable&) = delete;
  ~XMarkerMgrUndoable() override;

  // A new copy of all three fields; Assign takes only another XMarkerMgrUndoable.
  MUndoableObject* Clone() const override;
  void Assign(const MUndoableObject* source) override;

  long m_refMarkerID;
  long m_currentMarkerID;
  ReferenceCurveMap m_referenceCurves;
};
