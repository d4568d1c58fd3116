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
  // The rest pass on to the document's handler of the same name, when there is a document.
  template <void (PlotDoc::*Handler)()>
  void ForwardCommand() {
    if (m_pPlotDoc) (m_pPlotDoc->*Handler)();
  }
  template <void (PlotDoc::*Handler)(CCmdUI*)>
  void ForwardUpdate(CCmdUI* cmdUI) {
    if (m_pPlotDoc) (m_pPlotDoc->*Handler)(cmdUI);
  }

  DECLARE_MESSAGE_MAP()

 private:
  PlotDoc* m_pPlotDoc;
};
