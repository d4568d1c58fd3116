#pragma once
// One pane of the desktop's status bar, in the field order of the host's pane record: command
// id, the edit window of the pane (or null), width, text and a second text. The integers are
// fixed-width; the record is 20 bytes only where pointers are 32-bit.
#include <cstdint>

class CStatusEdit;

struct StatusPaneInfo {
  std::uint32_t id = 0;
  CStatusEdit* pEdit = nullptr;
  std::int32_t width = 0;
  const wchar_t* text = nullptr;
  const wchar_t* text2 = nullptr;
};
