#pragma once
// A plot-wide property server of one tab over a kind's curve mediator: the kind lists and
// applies the rows of its tab.
#include "properties/CSingleTabPlotPropertyServer.h"
#include "properties/MediatorProperty.h"

template <class Mediator>
class MediatorTabProperty : public MediatorProperty<Mediator, CSingleTabPlotPropertyServer> {
 public:
  int GetTabType() const override { return m_tabType; }

 protected:
  MediatorTabProperty(IPlotDoc* doc, Mediator* mediator, int tabType, const wchar_t* serverName)
      : MediatorProperty<Mediator, CSingleTabPlotPropertyServer>(doc, mediator, serverName),
        m_tabType(tabType) {}

 private:
  const int m_tabType;
};
