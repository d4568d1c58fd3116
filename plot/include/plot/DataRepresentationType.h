#pragma once
// How the values of a digital signal are written.
enum DataRepresentationType : int {
  kDRT_BINARY = 0,
  kDRT_OCTAL = 1,
  kDRT_UNSIGNED_DECIMAL = 2,
  kDRT_SIGNED_DECIMAL = 3,
  kDRT_HEXADECIMAL = 4,
  kDRT_ASCII = 5,
  kDRT_SYMBOLIC = 6,
  kDRT_DEFAULT = 7
};
