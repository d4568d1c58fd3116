#pragma once
// The enum display scheme of every enum-valued trace of one display data manager, by trace id.
// Made only for owners whose report kind calls for it; owned by the data manager. A trace gets
// the default scheme of its enum type on first request; a command that changes the trace's
// enum type so that its values differ puts the new type's default in place, undoably.
#include <map>
#include <set>
#include <vector>

#include "kxcore/io/ReadError.h"
#include "plot/PlotApi.h"

class EnumDisplayScheme;
class EnumDisplaySchemeDeltaState;
class IPlotDisplayDataManager;
class IPlotOwner;
class IPlotTracePasteContext;
class IVelmarCommand;
namespace io {
class CBlock;
}
namespace postp {
class EnumTypeInfo;
}

class PLOT_API EnumDisplaySchemeManager {
 public:
  explicit EnumDisplaySchemeManager(IPlotDisplayDataManager* displayMgr);
  EnumDisplaySchemeManager(const EnumDisplaySchemeManager&) = delete;
  EnumDisplaySchemeManager& operator=(const EnumDisplaySchemeManager&) = delete;
  ~EnumDisplaySchemeManager();

  // The trace's scheme; on first request the default of the trace's enum type, stored for
  // the trace. Null for a trace that is not enum-valued (nothing is stored then).
  const EnumDisplayScheme* GetEnumDisplaySchemeForTrace(long trDefID) const;
  // Copies the given scheme's entries into the held schemes of the traces, in list order,
  // each registered with the command for undo first (when there is one). False for an empty
  // list and at the first trace without a scheme (the traces before it stay edited).
  bool EditEnumDisplaySchemeForTrace(const EnumDisplayScheme& scheme, long trDefID,
                                     IVelmarCommand* command);
  bool EditEnumDisplaySchemeForTraces(const EnumDisplayScheme& scheme,
                                      const std::vector<long>& trDefIDs, IVelmarCommand* command);

  // After a host command: the traces its report-definition record lists get the default of
  // their enum type when their scheme's values no longer match it (under the command).
  void DoUpdate(IVelmarCommand* command);
  void DoSynchronize(IVelmarCommand* command);
  // Drops the schemes of traces the owner no longer has or no longer reports as enum-valued,
  // but for the awaited traces, whose data the host has not given back since the plot was read.
  void DoGarbageCollection(const std::set<long>& awaited);

  // Writing: "EnumDispSchemes" with one block per trace id, only when there is a scheme.
  // Reading: nothing to do without "EnumDispSchemes"; -2 for a trace block not named by a
  // number and a scheme's own error stop the read (schemes read before stay).
  io::ReadError DoDataExchange(io::CBlock& block, bool reading);
  // The schemes of the traces of the given curve data sources, written as by DoDataExchange.
  io::ReadError CopyAttributesOfDataSources(io::CBlock& block,
                                            const std::vector<long>& dataSourceIDs) const;
  // Reads a copy block. Under a command the pasted schemes leave again when it is undone.
  io::ReadError PasteAttributesOfDataSources(IVelmarCommand* command, io::CBlock& block);
  // Re-keys every scheme by the new trace id of the paste.
  void UpdateReferredIDs(IPlotTracePasteContext* ctx);

  // The scheme held for the trace, or null; asks for no default.
  const EnumDisplayScheme* FindScheme(long traceID) const;
  // Takes the scheme over; one held for the trace is deleted.
  void SetScheme(long traceID, EnumDisplayScheme* scheme);
  int GetNumSchemes() const { return static_cast<int>(m_displaySchemes.size()); }
  IPlotDisplayDataManager* GetDisplayDataManager() const { return m_pDisplayMgr; }

 private:
  // The schemes by trace id. Plain pointers, so that the undo of a paste can move schemes in
  // and out of the map in place; whatever the map holds when it goes, it deletes.
  class SchemeMap : public std::map<long, EnumDisplayScheme*> {
   public:
    SchemeMap() = default;
    SchemeMap(const SchemeMap&) = delete;
    SchemeMap& operator=(const SchemeMap&) = delete;
    ~SchemeMap();
  };

  IPlotOwner* GetOwner() const;
  EnumDisplayScheme* GetEnumDisplaySchemeForTraceForEdit(long trDefID) const;
  io::ReadError Read(io::CBlock& block, EnumDisplaySchemeDeltaState* record);
  void Write(io::CBlock& block, const std::vector<long>* dataSourceIDs) const;
  static void GetDefaultSchemeForEnumType(EnumDisplayScheme& scheme,
                                          const postp::EnumTypeInfo& type);
  static bool IsSchemeApplicableForEnumType(const EnumDisplayScheme& scheme,
                                            const postp::EnumTypeInfo& type);
  // Stores a copy under the id (a scheme held there is deleted) and answers the stored one.
  EnumDisplayScheme* SetSchemeForTrace(const EnumDisplayScheme& scheme, long trDefID) const;

  IPlotDisplayDataManager* m_pDisplayMgr;
  // Filled by the first request for a trace's scheme, which is a query.
  mutable SchemeMap m_displaySchemes;
};
