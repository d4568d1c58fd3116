#pragma once
// Makes a format the process-wide default double format for as long as it lives and puts the
// previous one back however the scope is left.
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"

class DefaultDoubleFormatScope {
 public:
  explicit DefaultDoubleFormatScope(const AString& format)
      : m_previous(Units::SetDefaultDoubleFormat(format)) {}
  ~DefaultDoubleFormatScope() { Units::SetDefaultDoubleFormat(m_previous); }
  DefaultDoubleFormatScope(const DefaultDoubleFormatScope&) = delete;
  DefaultDoubleFormatScope& operator=(const DefaultDoubleFormatScope&) = delete;

 private:
  AString m_previous;
};
