#pragma once
// A column of enum value codes of one named enum type.
#include <cstdint>

#include "kxpost/column/TypedColumn_T.h"

namespace postp {
class EnumTypeInfo;
}

class EnumColumn : public TypedColumn_T<std::int32_t> {
 public:
  explicit EnumColumn(Units::FullUnitType unit = Units::knone)
      : TypedColumn_T(val::kEnumParam, unit) {}
  bool Accept(Visitor& visitor) const override;
  bool GetDoubleValues(std::vector<double>& out) const override;

  void InitializeEnumName(const AString& name) { m_enumName = name; }
  const AString& GetEnumName() const { return m_enumName; }
  // The column's enum type as registered for the data context; null when unknown.
  const postp::EnumTypeInfo* GetEnumTypeInfo(long dataContextID) const;

 private:
  AString m_enumName;
};
