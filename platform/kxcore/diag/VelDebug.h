#pragma once
// Diagnostic text for developers: a channel, a level and a wide printf format (AString::Format
// semantics). Each call is recorded in VelDebugLog.
//   VelDebug(0, 0, L"Deleting earliest accumulated curve for trcID(%d), curveID(%d)", t, c);

void VelDebug(int channel, int level, const wchar_t* format, ...);
