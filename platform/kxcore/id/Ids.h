#pragma once
// Ids are plain longs. An id server hands out initialID first and counts up; invalidID marks
// "no id" and is also the key under which plot-wide defaults are stored, so it must stay -1.
// Zero is never handed out, so a zero-initialised field is never mistaken for a real id.

namespace id {
inline constexpr long invalidID = -1;
inline constexpr long initialID = 1;
}  // namespace id
