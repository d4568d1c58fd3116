#pragma once
// Puts all process-wide Win32 state back to its start: key state, cursor position
// and shape, caret, capture, focus, message queue, clipboard, screen, win.ini values, beep
// and sleep counters. Tests call it in their fixtures.
void ResetWin32State();
