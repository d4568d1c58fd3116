#pragma once
// An editor window of the host (a view on a design).
#include "kxcore/string/AString.h"

class IEditor {
 public:
  virtual ~IEditor() = default;
  virtual AString GetName() const = 0;
};
