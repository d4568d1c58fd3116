#pragma once
// Unique names among a set of names that a derived class supplies (GetAllNames). Names are
// compared without regard to case throughout.
//
// The naming rule: a unique name is the base followed by a decimal index from 1 ("m1", "m2",
// "Note1", "MX1"); the base alone is never handed out.
//   - unique-index mode 1 (and any mode other than 0) takes the smallest index whose name is
//     free, so a deleted name is handed out again: m1, m2, delete m1, next m1.
//   - unique-index mode 0 takes one more than the highest index in use with that base, so
//     names keep rising: MX1, MX2, delete MX1, next MX3 (once none is left, MX1 again).
// Either way the name handed out differs from every name in use at that moment.
#include <list>

#include "kxcore/string/AString.h"

class VelmarNameServer {
 public:
  VelmarNameServer() = default;
  VelmarNameServer(const VelmarNameServer&) = default;
  VelmarNameServer& operator=(const VelmarNameServer&) = default;
  virtual ~VelmarNameServer();

  // Appends every name in use.
  virtual void GetAllNames(std::list<AString>& names) const = 0;

  AString GetUniqueName(const AString& base, int uniqueIndexMode) const;
  // True when no name in use equals the name.
  bool IsNameUnique(const AString& name) const;
  // Whether the text can name an item: not empty, no blank at either end, no control
  // character and no ':' (it separates qualified names). On false, reason says why.
  bool IsNameValid(const AString& name, AString& reason) const;
};
