#pragma once
// Base of everything a block holds: named values, function items, vectors and sub-blocks.
// Every item has a name (possibly empty for function arguments).
#include <memory>

#include "kxcore/string/AString.h"

class Value;

namespace io {

class CBlock;
class CBlock_func;
class CBlock_vec;
class CBlock_named_value;

class CBlock_item {
 public:
  enum Kind : int { kValueItem, kFunctionItem, kVectorItem, kBlockItem };

  virtual ~CBlock_item() = default;
  virtual Kind GetKind() const = 0;
  virtual std::unique_ptr<CBlock_item> Clone() const = 0;
  // Deep equality: kind, name and content.
  virtual bool IsEqual(const CBlock_item& other) const = 0;

  const AString& GetName() const { return m_name; }
  void SetName(const AString& name) { m_name = name; }

  bool IsValue() const { return GetKind() == kValueItem; }
  bool IsFunction() const { return GetKind() == kFunctionItem; }
  bool IsVector() const { return GetKind() == kVectorItem; }
  bool IsBlock() const { return GetKind() == kBlockItem; }

  // Null when the item is of another kind.
  const CBlock* AsBlock() const;
  CBlock* AsBlock();
  const CBlock_func* AsFunction() const;
  CBlock_func* AsFunction();
  const CBlock_vec* AsVector() const;
  CBlock_vec* AsVector();
  const CBlock_named_value* AsValue() const;

  // Value queries on a value item (false for other kinds or another type family).
  bool GetValue(bool& v) const;
  bool GetValue(short& v) const;
  bool GetValue(int& v) const;
  bool GetValue(unsigned int& v) const;
  bool GetValue(long& v) const;
  bool GetValue(unsigned long& v) const;
  bool GetValue(float& v) const;
  bool GetValue(double& v) const;
  bool GetValue(AString& v) const;
  bool GetValue(Value& v) const;

 protected:
  CBlock_item() = default;
  explicit CBlock_item(const AString& name) : m_name(name) {}
  CBlock_item(const CBlock_item&) = default;
  CBlock_item& operator=(const CBlock_item&) = default;

 private:
  AString m_name;
};

}  // namespace io
