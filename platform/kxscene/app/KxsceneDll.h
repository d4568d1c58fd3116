#pragma once
// Start-up of the 3D view library. A module calls it once from its InitInstance; it makes the
// library's menus reachable through the application's resource search. The calls are counted
// for tests.
void InitKxsceneDll();
int GetKxsceneInitCount();
void ResetKxsceneDllForTests();
