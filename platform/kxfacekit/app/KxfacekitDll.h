#pragma once
// Start-up of the UI resources library: a module calls it at load with no desktop and again,
// once, with the host's desktop. Calls and the desktop given last are kept for tests.
class IDesktop;

void InitKxfacekitDLL(IDesktop* desktop);
int GetKxfacekitInitCount();
IDesktop* GetKxfacekitDesktop();  // the desktop of the last call (may be null)
void ResetKxfacekitDLLForTests();
