#pragma once
// The host's own string table, loaded by number (column titles and labels that the module shows
// but the host owns). An unknown number gives an empty text.
#include "kxcore/string/AString.h"

AString LoadHostString(unsigned id);
