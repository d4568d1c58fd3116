#pragma once
// The enum display scheme of every enum-valued trace of one display data manager, by trace id.
// Made only for owners whose report kind calls for it; owned by the data manager.
#include <map>
#include <memory>

#include "kxcore/io/ReadError.h"
#include "plot/PlotApi.h"

class EnumDisplayScheme;
class PlotDisplayDataManager;
namespace io {
class CBlock;
}

class PLOT_API EnumDisplaySchemeManager {
 public:
  explicit EnumDisplaySchemeManager(PlotDisplayDataManager* displayMgr);
  EnumDisplaySchemeManager(const EnumDisplaySchemeManager&) = delete;
  EnumDisplaySchemeManager& operator=(const EnumDisplaySchemeManager&) = delete;
  ~EnumDisplaySchemeManager();

  // Writing: "EnumDispSchemes" with one block per trace id, only when there is a scheme.
  // Reading: nothing to do without "EnumDispSchemes"; -2 for a trace block not named by a
  // number and a scheme's own error stop the read (schemes read before stay).
  io::ReadError DoDataExchange(io::CBlock& block, bool reading);

  // The scheme held for the trace, or null.
  // Not yet: a new trace's scheme from its enum type's defaults («enum display schemes»); until
  // then only the schemes set or read are found.
  const EnumDisplayScheme* FindScheme(long traceID) const;
  // Takes the scheme over; one held for the trace is deleted.
  void SetScheme(long traceID, EnumDisplayScheme* scheme);
  int GetNumSchemes() const { return static_cast<int>(m_displaySchemes.size()); }
  PlotDisplayDataManager* GetDisplayDataManager() const { return m_pDisplayMgr; }

 private:
  PlotDisplayDataManager* m_pDisplayMgr;
  std::map<long, std::unique_ptr<EnumDisplayScheme>> m_displaySchemes;
};
