/*
 * Stores a script argument as a kind tag plus the one payload member that kind uses, and reads it
 * back by type or prints it. The constructors set the kind, and AddElement can later turn a value
 * into a list. The single-value GetData overloads test the kind first and otherwise unwrap
 * one-element lists through Single until a value or a mismatch is reached. Each overload writes
 * its output only once success is certain.
 */
#include "kxcore/command/ScriptArgInfo.h"

#include <limits>

#include "kxcore/io/CBlock.h"
#include "kxcore/string/NumberText.h"

ScriptArgInfo::ScriptArgInfo(bool value, const AString& name)
    : m_kind(kBool), m_name(name), m_bool(value) {}
ScriptArgInfo::ScriptArgInfo(int value, const AString& name)
    : m_kind(kLong), m_name(name), m_long(value) {}
ScriptArgInfo::ScriptArgInfo(long value, const AString& name)
    : m_kind(kLong), m_name(name), m_long(value) {}
ScriptArgInfo::ScriptArgInfo(double value, const AString& name)
    : m_kind(kDouble), m_name(name), m_double(value) {}
ScriptArgInfo::ScriptArgInfo(const AString& value, const AString& name)
    : m_kind(kText), m_name(name), m_text(value) {}
// Without this overload a wide literal would turn into a bool, since the built-in pointer
// conversion wins over the one to AString.
ScriptArgInfo::ScriptArgInfo(const wchar_t* value, const AString& name)
    : m_kind(kText), m_name(name), m_text(value) {}
ScriptArgInfo::ScriptArgInfo(const std::vector<double>& values, const AString& name)
    : m_kind(kDoubleList), m_name(name), m_doubles(values) {}
ScriptArgInfo::ScriptArgInfo(const std::vector<AString>& values, const AString& name)
    : m_kind(kTextList), m_name(name), m_texts(values) {}
// The block is copied once into shared, constant storage, and copies of this argument then share
// it.
ScriptArgInfo::ScriptArgInfo(const io::CBlock& block, const AString& name)
    : m_kind(kBlock), m_name(name), m_block(std::make_shared<const io::CBlock>(block)) {}

ScriptArgInfo ScriptArgInfo::MakeList(const AString& name) {
  ScriptArgInfo list;
  list.m_name = name;
  return list;
}

// A value 5 named Page becomes Page=[5] before the new element joins it: the name moves to the
// list and the old value stays as an unnamed first element.
void ScriptArgInfo::AddElement(const ScriptArgInfo& element) {
  if (m_kind != kList) {
    ScriptArgInfo value = *this;
    value.m_name.clear();
    *this = MakeList(m_name);
    m_elements.push_back(std::move(value));
  }
  m_elements.push_back(element);
}

// Packed lists of doubles or texts count as one element here, namely themselves; only a kList has
// separate elements.
std::size_t ScriptArgInfo::GetNumElements() const {
  return m_kind == kList ? m_elements.size() : 1;
}

const ScriptArgInfo* ScriptArgInfo::GetElement(std::size_t index) const {
  if (m_kind != kList) return index == 0 ? this : nullptr;
  return index < m_elements.size() ? &m_elements[index] : nullptr;
}

// Searches just the direct elements, so a value argument gives null even if its own name matches.
const ScriptArgInfo* ScriptArgInfo::GetElementByName(const AString& name) const {
  for (const ScriptArgInfo& e : m_elements)
    if (e.m_name.EqualsNoCase(name)) return &e;
  return nullptr;
}

namespace {
// A list of exactly one element reads as that element.
const ScriptArgInfo* Single(const ScriptArgInfo& a) {
  return a.GetKind() == ScriptArgInfo::kList && a.GetNumElements() == 1 ? a.GetElement(0) : nullptr;
}
}  // namespace

// Kinds are matched strictly: an integer 1 does not read as true. Nested lists unwrap by
// recursion, so [[true]] reads as true.
bool ScriptArgInfo::GetData(bool& value) const {
  if (m_kind == kBool) {
    value = m_bool;
    return true;
  }
  const ScriptArgInfo* one = Single(*this);
  return one != nullptr && one->GetData(value);
}

bool ScriptArgInfo::GetData(long& value) const {
  if (m_kind == kLong) {
    value = m_long;
    return true;
  }
  const ScriptArgInfo* one = Single(*this);
  return one != nullptr && one->GetData(value);
}

// Reads through the long overload into a local, so an out-of-range number fails and leaves value
// as it was. With a 64-bit long, 3000000000 is refused rather than cut down.
bool ScriptArgInfo::GetData(int& value) const {
  long v = 0;
  if (!GetData(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return false;
  value = static_cast<int>(v);
  return true;
}

bool ScriptArgInfo::GetData(double& value) const {
  if (m_kind == kDouble || m_kind == kLong) {
    value = m_kind == kDouble ? m_double : static_cast<double>(m_long);
    return true;
  }
  const ScriptArgInfo* one = Single(*this);
  return one != nullptr && one->GetData(value);
}

bool ScriptArgInfo::GetData(AString& value) const {
  if (m_kind == kText) {
    value = m_text;
    return true;
  }
  const ScriptArgInfo* one = Single(*this);
  return one != nullptr && one->GetData(value);
}

bool ScriptArgInfo::GetData(std::vector<double>& values) const {
  if (m_kind == kDoubleList) {
    values = m_doubles;
    return true;
  }
  if (m_kind != kList) return false;
  // Collected apart so that a bad element found late leaves values unchanged. Elements are not
  // unwrapped: [1, 2.5] gives {1.0, 2.5}, but [[1], 2] gives false. An empty list gives an empty
  // vector and true.
  std::vector<double> out;
  for (const ScriptArgInfo& e : m_elements) {
    if (e.m_kind != kDouble && e.m_kind != kLong) return false;
    out.push_back(e.m_kind == kDouble ? e.m_double : static_cast<double>(e.m_long));
  }
  values = std::move(out);
  return true;
}

bool ScriptArgInfo::GetData(std::vector<AString>& values) const {
  if (m_kind == kTextList) {
    values = m_texts;
    return true;
  }
  if (m_kind != kList) return false;
  std::vector<AString> out;
  for (const ScriptArgInfo& e : m_elements) {
    if (e.m_kind != kText) return false;
    out.push_back(e.m_text);
  }
  values = std::move(out);
  return true;
}

bool ScriptArgInfo::GetData(io::CBlock& block) const {
  if (m_kind == kBlock && m_block) {
    block = *m_block;
    return true;
  }
  const ScriptArgInfo* one = Single(*this);
  return one != nullptr && one->GetData(block);
}

namespace {
// Puts a backslash before quotes and backslashes so that the closing quote stays recognisable: a"b
// prints as "a\"b".
AString Quote(const AString& s) {
  AString out(L"\"");
  for (wchar_t c : s.str()) {
    if (c == L'"' || c == L'\\') out += L'\\';
    out += c;
  }
  return out += L"\"";
}
AString Number(double d) { return NumberText::ToText(d); }
}  // namespace

AString ScriptArgInfo::ToText() const {
  AString out;
  if (!m_name.empty()) out = m_name + L"=";
  switch (m_kind) {
    case kBool:
      return out + (m_bool ? L"true" : L"false");
    case kLong:
      return out + AString::Format(L"%ld", m_long);
    case kDouble:
      return out + Number(m_double);
    case kText:
      return out + Quote(m_text);
    case kBlock:
      return out + L"{block " + Quote(m_block ? m_block->GetName() : AString()) + L"}";
    case kDoubleList:
    case kTextList:
    case kList: {
      out += L"[";
      std::size_t n = m_kind == kDoubleList ? m_doubles.size()
                      : m_kind == kTextList ? m_texts.size()
                                            : m_elements.size();
      for (std::size_t i = 0; i < n; ++i) {
        if (i) out += L", ";
        // Elements of a kList print recursively, with their own names and brackets.
        out += m_kind == kDoubleList ? Number(m_doubles[i])
               : m_kind == kTextList ? Quote(m_texts[i])
                                     : m_elements[i].ToText();
      }
      return out + L"]";
    }
  }
  return out;
}
