#pragma once
// The host's project: the document that holds designs.
#include "kxcore/string/AString.h"

class IProject {
 public:
  virtual ~IProject() = default;
  virtual AString GetName() const = 0;
};
