#pragma once
// The name server of one paste: starts from the names of another server and remembers every
// name it hands out, so that no two pasted sources get the same new name.
#include <list>

#include "kxcore/names/VelmarNameServer.h"
#include "plot/PlotApi.h"

class PLOT_API UtilVelmarNameServer : public VelmarNameServer {
 public:
  explicit UtilVelmarNameServer(const VelmarNameServer& from);
  ~UtilVelmarNameServer() override;

  void GetAllNames(std::list<AString>& names) const override;
  // A unique name from the base (unique-index mode 1), reserved from then on.
  AString GetUniqueName(const AString& base);
  using VelmarNameServer::GetUniqueName;

 private:
  std::list<AString> m_names;
};
