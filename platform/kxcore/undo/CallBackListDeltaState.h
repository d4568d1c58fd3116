#pragma once
// A ListDeltaState that tells its owner about each node before the list takes it in or lets it
// go (for example to link a data source into its documents or unlink it). An empty callback
// does nothing.
#include <functional>
#include <utility>

#include "kxcore/undo/ListDeltaState.h"

template <class T>
class CallBackListDeltaState : public ListDeltaState<T> {
 public:
  using CallBack = std::function<void(T)>;

  CallBackListDeltaState(std::list<T>& srcList, bool ownsNodes, CallBack onInsert,
                         CallBack onRemove, int changeDone = 0)
      : ListDeltaState<T>(srcList, ownsNodes, changeDone),
        m_onInsert(std::move(onInsert)),
        m_onRemove(std::move(onRemove)) {}

 protected:
  void PreInsertHook(T node) override {
    if (m_onInsert) m_onInsert(node);
  }
  void PreRemoveHook(T node) override {
    if (m_onRemove) m_onRemove(node);
  }

 private:
  CallBack m_onInsert;
  CallBack m_onRemove;
};
