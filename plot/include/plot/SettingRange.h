#pragma once
// The range of an integer or decimal setting that a user, a script or a saved plot can set. The
// property row, the host's verbs, the options sheet and the saved-file reader take the setting
// through its one range (SettingRanges.h), so each refuses or repairs the same values with the
// same message.
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IPlotOwner;
namespace io {
class CBlock;
}

class PLOT_API SettingRange {
 public:
  // A value below `lowest` is refused with `belowMessage`, one above `highest` (or one that is
  // no number) with `message`; a range with one message passes the same id twice.
  constexpr SettingRange(int lowest, int highest, int message, int belowMessage)
      : m_lowest(lowest), m_highest(highest), m_message(message), m_belowMessage(belowMessage) {}
  constexpr SettingRange(int lowest, int highest, int message)
      : SettingRange(lowest, highest, message, message) {}

  constexpr int Lowest() const { return m_lowest; }
  constexpr int Highest() const { return m_highest; }

  // Whether the number is a whole number of the range (a fraction and NaN are not).
  bool Admits(double number) const;
  // A typed number when the range admits it; otherwise (a fraction too) the range's message is
  // posted with the number as typed, `value` is left alone and the answer is false.
  bool Take(double typed, int& value, const IPlotOwner* owner = nullptr) const;
  // A setter's guard: stores a value the range admits into `setting` and answers true; leaves the
  // setting alone and answers false otherwise. Every door that takes a typed value refuses it with
  // the range's message first, so nothing is posted here.
  bool Store(int value, int& setting) const;
  // Posts the message that refuses the number.
  void Refuse(double typed, const IPlotOwner* owner = nullptr) const;
  // Takes a typed text that holds a decimal integer the range admits; otherwise posts the
  // range's message with the text as typed and answers false.
  bool TakeText(const AString& text, int& value) const;
  // A value read from a saved plot under `key`: kept when the range admits it, else `builtIn`,
  // with message 45181 naming the key, the value read and the value taken.
  int Repaired(const AString& key, int read, int builtIn) const;

 private:
  void Post(int id, const AString& typed, const IPlotOwner* owner) const;

  int m_lowest;
  int m_highest;
  int m_message;
  int m_belowMessage;
};

// Exchanges a setting with a range of its own (SettingRanges.h) with a saved plot: read in that
// range, the one its property row, verb and options sheet take, and repaired as
// DoDataExchangeInRange (datamodel/SavedNumberExchange.h) repairs any saved number.
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             int& value, const SettingRange& range);

// The range of a decimal setting (a transparency, a fraction of a row's height), ends included.
// A setting chosen in a chooser has no message of its own: the host's verbs name the range's
// ends when they refuse a number.
class DecimalSettingRange {
 public:
  constexpr DecimalSettingRange(double lowest, double highest)
      : m_lowest(lowest), m_highest(highest) {}

  constexpr double Lowest() const { return m_lowest; }
  constexpr double Highest() const { return m_highest; }

  // Whether the number lies in the range (NaN does not).
  bool Admits(double number) const { return number >= m_lowest && number <= m_highest; }
  // A setter's guard, as SettingRange::Store: stores a value the range admits and answers true;
  // leaves the setting alone and answers false otherwise.
  template <class Real>
  bool Store(double value, Real& setting) const {
    if (!Admits(value)) return false;
    setting = static_cast<Real>(value);
    return true;
  }

 private:
  double m_lowest;
  double m_highest;
};

// Exchanges a decimal setting with a saved plot, read in its range: a value outside it (or no
// finite number) is repaired as DoDataExchangeInRange repairs any saved number.
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             float& value, const DecimalSettingRange& range);
PLOT_API io::ReadError DoDataExchangeInRange(io::CBlock& block, bool reading, const AString& key,
                                             double& value, const DecimalSettingRange& range);
// The same for a decimal setting whose NaN stands for none given: a saved NaN is read as it is,
// and a value outside the range is repaired to NaN.
PLOT_API io::ReadError DoDataExchangeNoneOrInRange(io::CBlock& block, bool reading,
                                                   const AString& key, double& value,
                                                   const DecimalSettingRange& range);
