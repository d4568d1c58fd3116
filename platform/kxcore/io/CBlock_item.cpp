/*
 * Turns a base item into its concrete kind and forwards typed value queries to the value it holds.
 * The casts are unchecked static_casts that rely on GetKind() alone, so a class must report a kind
 * only if it really is the matching type here. The full class definitions are included because
 * static_cast needs to see the inheritance.
 */
#include "kxcore/io/CBlock_item.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_vec.h"

namespace io {

const CBlock* CBlock_item::AsBlock() const {
  return IsBlock() ? static_cast<const CBlock*>(this) : nullptr;
}
CBlock* CBlock_item::AsBlock() { return IsBlock() ? static_cast<CBlock*>(this) : nullptr; }
const CBlock_func* CBlock_item::AsFunction() const {
  return IsFunction() ? static_cast<const CBlock_func*>(this) : nullptr;
}
CBlock_func* CBlock_item::AsFunction() {
  return IsFunction() ? static_cast<CBlock_func*>(this) : nullptr;
}
const CBlock_vec* CBlock_item::AsVector() const {
  return IsVector() ? static_cast<const CBlock_vec*>(this) : nullptr;
}
CBlock_vec* CBlock_item::AsVector() {
  return IsVector() ? static_cast<CBlock_vec*>(this) : nullptr;
}
const CBlock_named_value* CBlock_item::AsValue() const {
  return IsValue() ? static_cast<const CBlock_named_value*>(this) : nullptr;
}

// Defines one GetValue overload per type. An item of another kind gives a null AsValue() and so
// false, with v untouched; otherwise the stored value decides.
#define KX_ITEM_GET(T)                                       \
  bool CBlock_item::GetValue(T& v) const {                   \
    const CBlock_named_value* nv = AsValue();                \
    return nv != nullptr && nv->GetBlockValue().GetValue(v); \
  }
KX_ITEM_GET(bool)
KX_ITEM_GET(short)
KX_ITEM_GET(int)
KX_ITEM_GET(unsigned int)
KX_ITEM_GET(long)
KX_ITEM_GET(unsigned long)
KX_ITEM_GET(float)
KX_ITEM_GET(double)
KX_ITEM_GET(AString)
KX_ITEM_GET(Value)
#undef KX_ITEM_GET

}  // namespace io
