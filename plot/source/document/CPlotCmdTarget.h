#pragma once
// The first command target the plot hands to the host with its menus: the host shows those
// menus in its own frame and routes their commands here, and this target passes each one on to
// the document its data manager currently manages, so the document's own handlers run. Without
// a document its commands do nothing, its own two update handlers disable their items and the
// forwarded update handlers leave the item as it is.
#include "mfc/cmd/CCmdTarget.h"
#include "plot/PlotApi.h"

class CCmdUI;
class PlotDoc;

class PLOT_API CPlotCmdTarget : public CCmdTarget {
 public:
  explicit CPlotCmdTarget(PlotDoc* doc = nullptr) : m_pPlotDoc(doc) {}
  ~CPlotCmdTarget() override;
  CPlotCmdTarget(const CPlotCmdTarget&) = delete;
  CPlotCmdTarget& operator=(const CPlotCmdTarget&) = delete;

  // Null detaches the document.
  void SetPlotDoc(PlotDoc* doc) { m_pPlotDoc = doc; }
  PlotDoc* GetPlotDoc() const { return m_pPlotDoc; }

 protected:
  afx_msg void OnPlotCntxt1Addnote();
  afx_msg void OnUpdatePlotCntxt1Addnote(CCmdUI* cmdUI);
  afx_msg void OnPlotCntxt1Accumulate();
  afx_msg void OnUpdatePlotCntxt1Accumulate(CCmdUI* cmdUI);
  afx_msg void OnPlotCntxt1Properties();
  afx_msg void OnUpdatePlotCntxt1Properties(CCmdUI* cmdUI);
  afx_msg void OnPlotCntxt1SelectAllCurves();
  afx_msg void OnEditClear();
  afx_msg void OnUpdateEditClear(CCmdUI* cmdUI);
  afx_msg void OnPlotcntxt1Markermode();
  afx_msg void OnPlotcntxt1Endmarkermode();
  afx_msg void OnPlotcntxt1Deltamarkermode();
  afx_msg void OnMarkerNextpeak();
  afx_msg void OnUpdateMarkerNextpeak(CCmdUI* cmdUI);
  afx_msg void OnMarkerNextminimum();
  afx_msg void OnUpdateMarkerNextminimum(CCmdUI* cmdUI);
  afx_msg void OnMarkerPrevisouspeak();
  afx_msg void OnUpdateMarkerPrevisouspeak(CCmdUI* cmdUI);
  afx_msg void OnMarkerPreviousminimum();
  afx_msg void OnUpdateMarkerPreviousminimum(CCmdUI* cmdUI);
  afx_msg void OnMarkerAddmaximum();
  afx_msg void OnUpdateMarkerAddmaximum(CCmdUI* cmdUI);
  afx_msg void OnMarkerAddminimum();
  afx_msg void OnUpdateMarkerAddminimum(CCmdUI* cmdUI);
  afx_msg void OnMarkerNextdatapoint();
  afx_msg void OnUpdateMarkerNextdatapoint(CCmdUI* cmdUI);
  afx_msg void OnMarkerPreviousdatapoint();
  afx_msg void OnUpdateMarkerNextcurve(CCmdUI* cmdUI);
  afx_msg void OnUpdateMarkerPreviousdatapoint(CCmdUI* cmdUI);
  afx_msg void OnMarkerNextcurve();
  afx_msg void OnMarkerPreviouscurve();
  afx_msg void OnUpdateMarkerPreviouscurve(CCmdUI* cmdUI);
  afx_msg void OnMarkerClearall();
  afx_msg void OnUpdateMarkerClearall(CCmdUI* cmdUI);
  afx_msg void OnExportMarkerTable();
  afx_msg void OnExportDeltaMarkerTable();
  afx_msg void OnExportLegendTable();

  DECLARE_MESSAGE_MAP()

 private:
  PlotDoc* m_pPlotDoc;
};
