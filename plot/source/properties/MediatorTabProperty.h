#pragma once
// A plot-wide property server of one tab over a kind's curve mediator: the kind lists and
// applies the rows of its tab.
#include "properties/FixedTabPlotPropertyServer.h"
#include "properties/MediatorProperty.h"

template <class Mediator>
class MediatorTabProperty : public MediatorProperty<Mediator, FixedTabPlotPropertyServer> {
 protected:
  MediatorTabProperty(IPlotDoc* doc, Mediator* mediator, int tabType, const wchar_t* serverName)
      : MediatorProperty<Mediator, FixedTabPlotPropertyServer>(doc, mediator, serverName, tabType) {
  }
};
