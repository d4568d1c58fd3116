#pragma once
// Shared texts of messages.
#include "kxcore/string/AString.h"

struct MessageManagerStrings {
  static const AString kNullStr;  // the empty text
};
