#pragma once
// Accelerator tables: lists of (flags, key, command) entries behind a handle.
#include "win32/WinTypes.h"

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
  BYTE fVirt = 0;
  WORD key = 0;
  WORD cmd = 0;
};

// Null for a negative count or a null list with a positive count.
HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
// With a null destination (or count 0) answers the number of entries; otherwise copies up to
// count entries and answers how many were copied. 0 for an unknown handle.
int CopyAcceleratorTable(HACCEL table, ACCEL* dst, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// Live tables (tests check that nothing leaks).
int GetLiveAcceleratorTableCount();
// The command for a key press with the given modifier flags (FSHIFT|FCONTROL|FALT), 0 when
// none matches; the first matching entry wins.
WORD FindAccelerator(HACCEL table, BYTE modifiers, WORD key);

struct MSG;
// For a key-down message whose key (with the held Shift, Ctrl and Alt of GetKeyState) is in the
// table: sends WM_COMMAND (high word 1, as from an accelerator) to hwnd and answers TRUE.
int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg);

// The shape the module uses: CreateAcceleratorTableA/CopyAcceleratorTableA.
inline HACCEL CreateAcceleratorTableA(const ACCEL* e, int n) {
  return CreateAcceleratorTable(e, n);
}
inline int CopyAcceleratorTableA(HACCEL t, ACCEL* d, int n) {
  return CopyAcceleratorTable(t, d, n);
}
