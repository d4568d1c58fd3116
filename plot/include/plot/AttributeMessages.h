#pragma once
// Messages that attributes post to the host's message manager when they refuse a state or a
// saved value, through PlotUtils::PostMessage. The texts belong to the host; only the ids
// travel.
namespace AttributeMessages {

inline constexpr int kSymbolNoneReadAsBox = 45132;         // argument: the saved symbol "None"
inline constexpr int kSymbolFrequencyBelowOne = 45133;     // argument: the frequency
inline constexpr int kViewWindowWidthNotPositive = 45152;  // argument: the width
inline constexpr int kStackHeightTooSmall = 45147;         // argument: the smallest height
inline constexpr int kEyeNumColorsOutOfRange = 45134;      // argument: the number of colours
inline constexpr int kEyeMaskXOffsetNotTime = 45153;       // argument: the offset's text
inline constexpr int kContourMaxBelowMin = 45143;          // arguments: the minimum, the maximum
inline constexpr int kContourDivisionsOutOfRange = 45144;  // argument: the number of levels
// A line width outside 1 to kMaxLineWidth pixels; argument: the width.
inline constexpr int kLineWidthOutOfRange = kSymbolFrequencyBelowOne;
inline constexpr int kMaxLineWidth = 100;  // the options sheet's limit
// The same two messages refuse any range that cannot be drawn and any count of divisions.
inline constexpr int kRangeMaxNotAboveMin = kContourMaxBelowMin;
inline constexpr int kDivisionsOutOfRange = kContourDivisionsOutOfRange;
// A number outside the range of its setting; arguments: the number, the lowest, the highest.
inline constexpr int kNumberOutOfRange = 45199;
// An empty name typed where a name is specified, which would name nothing; argument: the name
// kept.
inline constexpr int kEmptyNameRefused = 45188;
// A saved value that cannot stand is repaired with kSavedValueRepaired
// (datamodel/SavedNumberExchange.h), which every subsystem's reader posts.

}  // namespace AttributeMessages
