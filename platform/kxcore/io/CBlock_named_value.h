#pragma once
// A value with a name: a key of a block, or a named argument of a function item. A function
// argument without a name is a named value whose name is empty.
#include "kxcore/io/CBlock_item.h"
#include "kxcore/io/CBlock_value.h"

namespace io {

class CBlock_named_value : public CBlock_item {
 public:
  CBlock_named_value() = default;
  CBlock_named_value(const AString& name, const CBlock_value& value)
      : CBlock_item(name), m_value(value) {}

  Kind GetKind() const override { return kValueItem; }
  std::unique_ptr<CBlock_item> Clone() const override;
  bool IsEqual(const CBlock_item& other) const override;

  const CBlock_value& GetBlockValue() const { return m_value; }
  void SetBlockValue(const CBlock_value& v) { m_value = v; }

 private:
  CBlock_value m_value;
};

}  // namespace io
