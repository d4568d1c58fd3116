#pragma once
// The desktop's status bar. A client hands it a list of panes with itself as owner; the bar
// copies the records (and their texts) and shows them after the bar's own panes. The bar takes
// over the edit windows of the panes (heap objects) and deletes them when the panes are
// removed or replaced.
#include "kxface/desktop/StatusPaneInfo.h"

class CWnd;

class IStatusBar {
 public:
  virtual ~IStatusBar() = default;
  // Replaces the client panes; false for a null list with a positive count.
  virtual bool SetPanes(const StatusPaneInfo* panes, int count, const void* owner) = 0;
  // The owner of the client panes; null when there are none.
  virtual const void* GetOwner() const = 0;
  virtual void RemovePanes() = 0;
  // The window the pane edit windows are created in.
  virtual CWnd* GetStatusWindow() = 0;
};
