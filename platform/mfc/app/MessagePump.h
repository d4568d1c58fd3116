#pragma once
// The application's message pump, for the host simulator and tests: posted messages wait in
// the queue until pumped. An empty queue ends pumping (nothing waits for input).
#include "win32/WinTypes.h"

// Dispatches the first queued message; FALSE when the queue is empty or it is WM_QUIT.
BOOL AfxPumpMessage();
// Dispatches queued messages (those posted meanwhile too) until the queue is empty; answers
// how many. A WM_QUIT stops it and stays queued.
int AfxPumpWaitingMessages();
