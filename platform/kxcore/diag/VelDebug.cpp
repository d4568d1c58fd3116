/*
 * Formats the arguments into one text, empty for a null format, and moves it into the log.
 */
#include "kxcore/diag/VelDebug.h"

#include <cstdarg>

#include "kxcore/diag/VelDebugLog.h"
#include "kxcore/string/AString.h"

void VelDebug(int channel, int level, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  AString text = format ? AString::FormatV(format, args) : AString();
  va_end(args);
  diag::VelDebugLog::Add(channel, level, std::move(text));
}
