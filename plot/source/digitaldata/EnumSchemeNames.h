#pragma once
// Enum display schemes name their blocks by decimal numbers (trace ids, enum values).
#include "kxcore/string/AString.h"

// True when the whole text is a decimal integer (optional '-') that fits a long.
bool ParseDecimalName(const AString& text, long& value);
