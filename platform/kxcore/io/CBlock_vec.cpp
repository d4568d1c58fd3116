/*
 * Copies a vector item and compares two of them by name and by their longs in order.
 */
#include "kxcore/io/CBlock_vec.h"

namespace io {

std::unique_ptr<CBlock_item> CBlock_vec::Clone() const {
  return std::make_unique<CBlock_vec>(*this);
}

bool CBlock_vec::IsEqual(const CBlock_item& other) const {
  const CBlock_vec* o = other.AsVector();
  return o != nullptr && GetName() == o->GetName() && m_values == o->m_values;
}

}  // namespace io
