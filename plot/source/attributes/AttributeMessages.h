#pragma once
// Messages that attributes post to the host's message manager when they refuse a state or a
// saved value. The texts belong to the host; only the ids travel.
namespace AttributeMessages {

inline constexpr int kSymbolNoneReadAsBox = 45132;   // a saved curve symbol "None"
inline constexpr int kSymbolFrequencyBelowOne = 45133;
inline constexpr int kViewWindowWidthNotPositive = 45152;

// A plot message (group 15, no item, code 6) without arguments; nothing when the host has no
// message manager.
void Post(int severity, int id);

}  // namespace AttributeMessages
