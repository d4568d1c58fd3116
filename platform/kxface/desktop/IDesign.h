#pragma once
// A design of the host's project.
#include "kxcore/string/AString.h"

class IDesign {
 public:
  virtual ~IDesign() = default;
  virtual AString GetName() const = 0;
};
