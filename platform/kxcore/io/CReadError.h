#pragma once
// Collects the results of many item exchanges into one ReadError. The combined value is the
// most severe result seen, in this order: -1 (failed) before -2 (unknown kind) before 2 (missing)
// before 1 (not taken) before 0. It is therefore 0 only when every result was 0, and -1 as soon
// as any part failed; it never drifts to a value nobody reported, as a plain sum would.
#include "kxcore/io/ReadError.h"

namespace io {

class CReadError {
 public:
  CReadError() = default;
  CReadError(ReadError e) : m_value(Combine(kReadOK, e)) {}

  CReadError& operator+=(ReadError e) {
    m_value = Combine(m_value, e);
    return *this;
  }
  CReadError& operator+=(const CReadError& o) { return *this += o.m_value; }

  friend CReadError operator+(CReadError a, ReadError b) { return a += b; }
  friend CReadError operator+(CReadError a, const CReadError& b) { return a += b; }

  operator ReadError() const { return m_value; }
  ReadError GetValue() const { return m_value; }
  bool IsOK() const { return m_value == kReadOK; }

  // The more severe of two results. Values outside the five known ones rank just below -1.
  static ReadError Combine(ReadError a, ReadError b);

 private:
  ReadError m_value = kReadOK;
};

}  // namespace io
