#pragma once
// Enum value codes are not negative; this one means "no enum value".

struct EnumValue {
  static constexpr int kInvalidValue = -1;
};
