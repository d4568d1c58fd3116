#pragma once
// One script argument of a command: an optional name (empty for positional arguments) and
// either a value (bool, integer, double, text, list of doubles, list of texts, a block) or a
// list of further arguments. A value counts as a list of one: its element 0 is itself, so
// "the first element of the argument named X" reads the same whether X holds one value or
// several.
//
// GetData reads the argument into a variable of the asked type and answers whether it could;
// on false the variable is unchanged. Integers read as doubles; a list whose elements are all
// numbers (or all texts) reads as a list of doubles (or texts); a list of one element reads as
// that element.
#include <cstddef>
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"

namespace io {
class CBlock;
}

class ScriptArgInfo {
 public:
  enum EKind { kList, kBool, kLong, kDouble, kText, kDoubleList, kTextList, kBlock };

  ScriptArgInfo() = default;  // an empty, unnamed list
  ScriptArgInfo(bool value, const AString& name = AString());
  ScriptArgInfo(int value, const AString& name = AString());
  ScriptArgInfo(long value, const AString& name = AString());
  ScriptArgInfo(double value, const AString& name = AString());
  ScriptArgInfo(const AString& value, const AString& name = AString());
  ScriptArgInfo(const wchar_t* value, const AString& name = AString());
  ScriptArgInfo(const std::vector<double>& values, const AString& name = AString());
  ScriptArgInfo(const std::vector<AString>& values, const AString& name = AString());
  // A copy of the block (its name included).
  explicit ScriptArgInfo(const io::CBlock& block, const AString& name = AString());
  // An empty list with a name, to be filled with AddElement.
  static ScriptArgInfo MakeList(const AString& name);

  const AString& GetName() const { return m_name; }
  void SetName(const AString& name) { m_name = name; }
  EKind GetKind() const { return m_kind; }

  // Appends an element. A value argument first becomes a list holding that value.
  void AddElement(const ScriptArgInfo& element);
  std::size_t GetNumElements() const;
  const ScriptArgInfo* GetElement(std::size_t index) const;  // null when out of range
  // The first element with that name, compared without regard to case; null when none.
  const ScriptArgInfo* GetElementByName(const AString& name) const;

  bool GetData(bool& value) const;
  bool GetData(int& value) const;
  bool GetData(long& value) const;
  bool GetData(double& value) const;
  bool GetData(AString& value) const;
  bool GetData(std::vector<double>& values) const;
  bool GetData(std::vector<AString>& values) const;
  bool GetData(io::CBlock& block) const;  // the block argument, copied into the given block

  // A readable one-line form for echoing scripts: texts quoted, names as Name=, lists in
  // brackets, e.g. ["Plot1", Page=3, [0.5, 1]].
  AString ToText() const;

 private:
  EKind m_kind = kList;
  AString m_name;
  bool m_bool = false;
  long m_long = 0;
  double m_double = 0.0;
  AString m_text;
  std::vector<double> m_doubles;
  std::vector<AString> m_texts;
  std::shared_ptr<const io::CBlock> m_block;
  std::vector<ScriptArgInfo> m_elements;
};
