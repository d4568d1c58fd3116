#pragma once
// Results of block reads. Plain ints, so callers can return, add and compare them freely.
//   0 no error, 1 an item or argument was there but not taken (wrong type, out of range),
//   2 not found, -1 the read failed (the caller drops the object), -2 an unrecognised kind.

namespace io {

using ReadError = int;

inline constexpr ReadError kReadOK = 0;
inline constexpr ReadError kReadNotTaken = 1;
inline constexpr ReadError kReadNotFound = 2;
inline constexpr ReadError kReadFailed = -1;
inline constexpr ReadError kReadUnknown = -2;

// Exception request of the exchange functions: 0 reports by result, 1 throws the ReadError
// value (an int) instead of returning a non-zero result.
using TExcRq = int;

}  // namespace io
