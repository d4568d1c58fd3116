#pragma once
// Enum display schemes saved by name in the registry, outside any project, under the host's
// registry root: "Report2D\EnumDisplay\Schemes\<name>\<value>" with the values "stringrep",
// "linecolor", "linestyle", "rellineht" (text, "%lf") and "buscontrib". Nothing is cached:
// every call reads the registry afresh.
#include <list>

#include "kxcore/string/AString.h"
#include "kxface/registry/RegistryAccess.h"
#include "plot/PlotApi.h"
#include "plot/SavedEnumDisplayScheme.h"

namespace postp {
class EnumTypeInfo;
}

// The process-wide access to the section, made from the host's registry root on first use
// (and made again when the root changed since).
PLOT_API RegistryAccess& GetEnumDisplayRegistryAccess();
PLOT_API AString GetSavedSchemesKeyPath();
// Whether a name may name a scheme's own key: not empty, under 260 characters, no "\", "/" or
// control character, not "." or "..". Writing deletes the named key first, so any other name
// would reach the whole "Schemes" key or keys outside it.
PLOT_API bool IsValidSavedSchemeName(const AString& name);
// Appends the subkey names of the key (created when missing) in enumeration order; answers the
// list's size.
PLOT_API int EnumerateSubkeyNames(RegistryAccess& access, std::list<AString>& names,
                                  RegKeyTree tree, const AString& keyPath);
// Appends every saved scheme; empty names, keys without value keys and value keys that are not
// numbers are skipped.
PLOT_API void ReadSavedSchemes(RegistryAccess& access, std::list<SavedEnumDisplayScheme>& out);
// Replaces the scheme stored under the record's name; false, with nothing changed, for a name
// that IsValidSavedSchemeName refuses.
PLOT_API bool WriteSavedScheme(RegistryAccess& access, const SavedEnumDisplayScheme& scheme);
// Removes the scheme's key with everything below it; false for a refused name or no such key.
PLOT_API bool DeleteSavedScheme(RegistryAccess& access, const AString& name);
// Appends, in reading order, the saved schemes whose values are exactly the type's.
PLOT_API void FindSavedSchemesForEnumType(std::list<SavedEnumDisplayScheme>& out,
                                          const postp::EnumTypeInfo& type);
