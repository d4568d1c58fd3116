#pragma once
// One toolbar button as the desktop's toolbar service takes it: 16 bytes. A list of buttons
// ends with a record whose command id is 0.
#include <cstdint>

struct ToolBarIDs {
  std::int32_t commandID = 0;
  std::int32_t bitmapID = 0;
  std::uint8_t state = 0;  // 4 for the buttons the library and the module define
  std::uint8_t reserved = 0;
  std::uint8_t padding[2] = {0, 0};
  std::int32_t data = 0;
};
static_assert(sizeof(ToolBarIDs) == 16, "a toolbar button record is 16 bytes");
