#pragma once
// The colour key of one trace's contour drawings, as the document keeps it: one key per trace,
// kept while any curve drawing of the trace remains.
#include <list>
#include <vector>

#include "kxscene/drawing/IColorKey.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotApi.h"

// Not yet: the key's title, levels, colours and clicks come with contour plots
// («Smith contours and keys»); until then a key is made only by a class that answers the view
// library's questions itself.
class PLOT_API CReportColorKey : public IColorKey {
 public:
  CReportColorKey(IPlotDoc* doc, long traceID) : m_traceId(traceID), m_pDoc(doc) {}

  long GetTraceID() const { return m_traceId; }

  // Appends the trace's curve drawings, in the curve manager's order; answers the list's size.
  unsigned GetCurveDrawings(std::list<const ICurveDrawing*>& out) const {
    const ICurveManager* curves = m_pDoc ? m_pDoc->GetCurveManager() : nullptr;
    if (curves) {
      std::vector<long> sourceIDs;
      curves->GetAllCurveSourceIDs(sourceIDs);
      for (long sourceID : sourceIDs) {
        long traceID = 0;
        long curveID = 0;
        if (!m_pDoc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, sourceID) ||
            traceID != m_traceId)
          continue;
        std::list<const IPlotDrawing*> drawings;
        if (const IDisplayTypeManager* mgr = m_pDoc->GetDisplayTypeManager())
          mgr->GetDrawings(sourceID, drawings);
        for (const IPlotDrawing* drawing : drawings)
          if (const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing)) out.push_back(curve);
      }
    }
    return static_cast<unsigned>(out.size());
  }

  // Whether a curve drawing of the trace other than this one still uses the key.
  bool HasOtherCurveDrawings(const ICurveDrawing& curve) const {
    std::list<const ICurveDrawing*> drawings;
    GetCurveDrawings(drawings);
    for (const ICurveDrawing* drawing : drawings)
      if (drawing->GetDrawingID() != curve.GetDrawingID()) return true;
    return false;
  }

 private:
  long m_traceId;
  IPlotDoc* m_pDoc;
};
