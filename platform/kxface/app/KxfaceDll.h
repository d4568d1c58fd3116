#pragma once
// Start-up of the UI framework library. A module calls it once from its InitInstance; the
// calls are counted for tests.
void InitKxfaceDLL(int flags);
int GetKxfaceInitCount();
int GetKxfaceInitFlags();  // of the last call
void ResetKxfaceDLLForTests();
