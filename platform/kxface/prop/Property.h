#pragma once
// One row of a property list: a kind, a name, flags and a value. The base class serves the
// rows added by kind (PropList::AddProp), headings (kind 11) among them; the typed rows derive
// from it. Every row shows its value as text and takes a typed text back, as the editor's cell
// does. A row a server lists carries the id the server knows it by (set by the list as it adds
// the row, kept by copies); the name is the label shown, text only.
#include <memory>

#include "kxcore/string/AString.h"
#include "kxface/prop/PropFlag.h"
#include "kxface/prop/PropName.h"

class Property {
 public:
  Property(int kind, const AString& name, const AString& valueText, PropFlags flags);
  virtual ~Property();
  Property(const Property&) = default;
  Property& operator=(const Property&) = delete;

  // A copy of the row with its value, as the editor makes the changed row of an edit.
  virtual std::unique_ptr<Property> Clone() const;

  int GetKind() const { return m_kind; }
  const AString& PropertyName() const { return m_name; }
  // The id the listing server gave the row; kNoPropId for a row made from a label alone.
  int GetId() const { return m_id; }
  void SetId(int id) { m_id = id; }
  PropFlags GetFlags() const { return m_flags; }
  // Rows with flag bit 8 are shown read-only.
  bool IsReadOnly() const { return m_flags.Has(PropFlag::kReadOnly); }

  // The value as the editor's cell shows it.
  virtual AString GetValueText() const;
  // Takes a typed text as the new value; false (and the value kept) when the text is no value
  // of the row. A heading takes nothing.
  virtual bool SetValueText(const AString& text);
  // Renames the row and takes the text as its value (SetValueText's answer).
  bool Reset(const AString& name, const AString& valueText);

 private:
  int m_kind;
  int m_id = kNoPropId;
  AString m_name;
  AString m_valueText;
  PropFlags m_flags;
};
