#pragma once
// An ordered list of property rows, as a server fills it for one tab. The list owns its rows
// (and a button row its client). The undoable state is the host's; servers build lists with 1.
// Each row is added under a PropName: the list gives the row the name's id and shows its label.
#include <memory>
#include <vector>

#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "kxface/prop/PropFlag.h"
#include "kxface/prop/PropName.h"
#include "kxface/prop/Property.h"

class ButtonProp;
class CheckboxProp;
class ColorProp;
class IButtonPropClient;
class IPropEditClient;
class MenuProp;
class NumberProp;
class Property;
class TextProp;
class Value;
class ValueProp;
namespace io {
class CBlock;
}

class PropList {
 public:
  explicit PropList(int undoableState = 1);
  ~PropList();
  // Copies hold clones of the rows; the undoable state is copied too.
  PropList(const PropList& other);
  PropList& operator=(const PropList& other);

  int GetUndoableState() const { return m_undoableState; }

  CheckboxProp& AddCheckboxProp(const PropName& name, bool checked, PropFlags flags);
  ColorProp& AddColorProp(const PropName& name, long color, PropFlags flags);
  NumberProp& AddNumberProp(const PropName& name, double value, bool integerValued,
                            Units::FullUnitType unit, PropFlags flags);
  MenuProp& AddMenuProp(const PropName& name, const std::vector<AString>& choices,
                        const AString& current, PropFlags flags);
  TextProp& AddTextProp(const PropName& name, const AString& text, PropFlags flags,
                        IPropEditClient* client = nullptr);
  ValueProp& AddValueProp(const PropName& name, const Value& value, PropFlags flags,
                          IPropEditClient* client = nullptr);
  // The list takes the client (a null client makes a button that does nothing).
  ButtonProp& AddButtonProp(const PropName& name, IButtonPropClient* client,
                            const AString& buttonText, PropFlags flags);
  // A row of a kind given by number (kind 11: a heading without value).
  Property& AddProp(int kind, const PropName& name, const AString& valueText, PropFlags flags);

  // Appends a clone of the row.
  Property& AddClone(const Property& row);
  void Clear() { m_rows.clear(); }

  // Saved as the block `key` in the parent: one block "Property" per row, in order, with
  // "Kind", "Name", "Flags", "Value" (the value text) and, for value rows, "Unit". Reading
  // replaces the rows (mergeState 1 is the host's merge of a read list, the only one used);
  // a row that does not read is skipped and reported in the result.
  void Write(io::CBlock& parent, const AString& key) const;
  io::ReadError Read(const io::CBlock& parent, int mergeState, const AString& key);

  // Whether a row of that name (matched exactly) is present.
  bool DoesPropExist(const AString& name) const;
  // The first row of that name; null when none.
  Property* FindProp(const AString& name) const;

  std::size_t size() const { return m_rows.size(); }
  bool empty() const { return m_rows.empty(); }
  Property& operator[](std::size_t index) const { return *m_rows[index]; }

 private:
  template <class Row>
  Row& Append(std::unique_ptr<Row> row, int id);

  int m_undoableState;
  std::vector<std::unique_ptr<Property>> m_rows;
};
