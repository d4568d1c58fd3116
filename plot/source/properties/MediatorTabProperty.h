#pragma once
// A plot-wide property server of one tab over a kind's curve mediator: made by the kind's
// display-type manager with the document and the mediator, and owned by it. Its name is the
// owner name, a colon and the server's name; the kind lists and applies its rows.
#include "kxcore/string/AString.h"
#include "properties/CSingleTabPlotPropertyServer.h"

template <class Mediator>
class MediatorTabProperty : public CSingleTabPlotPropertyServer {
 public:
  AString GetDisplayName() const override {
    AString name = GetOwnerName();
    name += L":";
    name += m_serverName;
    return name;
  }
  int GetTabType() const override { return m_tabType; }
  Mediator* GetMediator() const { return m_pMediator; }

 protected:
  MediatorTabProperty(IPlotDoc* doc, Mediator* mediator, int tabType, const wchar_t* serverName)
      : CSingleTabPlotPropertyServer(doc, nullptr, nullptr),
        m_pMediator(mediator),
        m_tabType(tabType),
        m_serverName(serverName) {}

 private:
  Mediator* const m_pMediator;
  const int m_tabType;
  const wchar_t* const m_serverName;
};
