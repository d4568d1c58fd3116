#pragma once
// A plot view that owns its interaction state machine: the machine is both the view's UI
// controller and its state machine. The kind's view makes it, through the installed maker.
#include <memory>

#include "plot/IUIFSM.h"

class IPlotDoc;

template <class BaseView>
class StateMachinePlotView : public BaseView {
 public:
  IUIInteractor& GetUIController() override { return *m_pUIFSM; }
  IUIFSM& GetUIFSM() override { return *m_pUIFSM; }

 protected:
  explicit StateMachinePlotView(IPlotDoc& doc) : BaseView(doc) {}

  std::unique_ptr<IUIFSM> m_pUIFSM;
};
