#pragma once
// The result of every scripted entry point.
using VelmarCommandError = int;

namespace velmar_cmd {
constexpr VelmarCommandError kSuccess = 0;
constexpr VelmarCommandError kRefused = 514;         // unknown name, failed validation, refused
constexpr VelmarCommandError kLimitReached = 515;    // a count limit (x-markers) is reached
constexpr VelmarCommandError kNothingToActOn = 531;  // no curves to act on
}  // namespace velmar_cmd
