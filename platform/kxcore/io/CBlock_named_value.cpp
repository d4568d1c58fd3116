/*
 * Copies a named value item and compares two of them by name and by value, the value's type
 * included.
 */
#include "kxcore/io/CBlock_named_value.h"

namespace io {

std::unique_ptr<CBlock_item> CBlock_named_value::Clone() const {
  return std::make_unique<CBlock_named_value>(*this);
}

bool CBlock_named_value::IsEqual(const CBlock_item& other) const {
  const CBlock_named_value* o = other.AsValue();
  return o != nullptr && GetName() == o->GetName() && m_value == o->m_value;
}

}  // namespace io
