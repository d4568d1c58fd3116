#pragma once
// A plot-wide property server over a kind's curve mediator: made by the kind's display-type
// manager with the document and the mediator, and owned by it. Its name is the owner name, a
// colon and the server's name; the kind serves its tabs (through the server base it picks) and
// lists and applies its rows.
#include "kxcore/string/AString.h"

class IPlotDoc;

template <class Mediator, class Server>
class MediatorProperty : public Server {
 public:
  AString GetDisplayName() const override { return this->NameAfterOwner(m_serverName); }
  Mediator* GetMediator() const { return m_pMediator; }

 protected:
  // Any further arguments go to the server base after its document, source and drawing.
  template <class... ServerArgs>
  MediatorProperty(IPlotDoc* doc, Mediator* mediator, const wchar_t* serverName,
                   ServerArgs... serverArgs)
      : Server(doc, nullptr, nullptr, serverArgs...),
        m_pMediator(mediator),
        m_serverName(serverName) {}

 private:
  Mediator* const m_pMediator;
  const wchar_t* const m_serverName;
};
