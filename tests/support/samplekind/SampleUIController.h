#pragma once
// The sample kind's UI controller and state machine in one: it records, one line each, what the
// view hands it ("down 10 20 1", "keydown 27 0", "selection-mode" ...), adds one item to context
// menus and answers the cursor kind a test sets.
#include <string>
#include <vector>

#include "plot/IUIFSM.h"

class IPlotView;

class SampleUIController : public IUIFSM {
 public:
  // The item it adds to context menus.
  static constexpr unsigned kMenuItemID = 45999;

  explicit SampleUIController(IPlotView& view) : m_view(view) {}

  int GetCursorCode() const override { return m_cursorCode; }
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDown(int x, int y, UINT flags) override;
  void OnMouseWheel(int x, int y, short delta, UINT flags) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnKeyDown(UINT ch, UINT flags) override;
  void AddContextMenuItems(CMenu* popup) override;

  IPlotView& GetView() override { return m_view; }
  // The mode switches are recorded ("selection-mode" ...); the controller is its own mode.
  void SetSelectionMode() override;
  void SetMarkerMode() override;
  void SetDeltaMarkerMode() override;
  const IUIInteractor* GetCurrentMode() const override { return this; }
  IUIInteractor* GetCurrentMode() override { return this; }

  void SetCursorCode(int kind) { m_cursorCode = kind; }
  // Whether it adds its item to context menus (it does at start).
  void SetAddsMenuItem(bool adds) { m_addsMenuItem = adds; }
  const std::vector<std::string>& Calls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }

 private:
  void Record(const std::string& what, std::initializer_list<long> args);

  IPlotView& m_view;
  std::vector<std::string> m_calls;
  int m_cursorCode = 0;
  bool m_addsMenuItem = true;
};
