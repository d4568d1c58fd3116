#pragma once
// One tab of a property editor, as the editor keeps it: its tab type and name.
#include "kxcore/string/AString.h"

class PropTab {
 public:
  virtual ~PropTab() = default;
  virtual int GetTabType() const = 0;
  virtual AString GetTabName() const = 0;
  // The tab flags' raw value (0x40 and the others of the toolkit).
  virtual unsigned GetTabFlags() const = 0;
};
