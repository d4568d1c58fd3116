#pragma once
// Messages that attributes post to the host's message manager when they refuse a state or a
// saved value, through PlotUtils::PostMessage. The texts belong to the host; only the ids
// travel.
namespace AttributeMessages {

inline constexpr int kSymbolNoneReadAsBox = 45132;  // a saved curve symbol "None"
inline constexpr int kSymbolFrequencyBelowOne = 45133;
inline constexpr int kViewWindowWidthNotPositive = 45152;
inline constexpr int kStackHeightTooSmall = 45147;  // argument: the smallest height

}  // namespace AttributeMessages
