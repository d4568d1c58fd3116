#pragma once
// Start-up of the 3D view library. A module calls it once from its InitInstance; the calls are
// counted for tests.
void InitKxsceneDll();
int GetKxsceneInitCount();
void ResetKxsceneDllForTests();
