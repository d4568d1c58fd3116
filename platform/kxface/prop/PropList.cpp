#include "kxface/prop/PropList.h"

#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/TextProp.h"
#include "kxface/prop/ValueProp.h"

PropList::PropList(int undoableState) : m_undoableState(undoableState) {}

PropList::~PropList() = default;

template <class Row>
Row& PropList::Append(std::unique_ptr<Row> row) {
  Row& added = *row;
  m_rows.push_back(std::move(row));
  return added;
}

CheckboxProp& PropList::AddCheckboxProp(const AString& name, bool checked, PropFlags flags) {
  return Append(std::make_unique<CheckboxProp>(name, checked, flags));
}

ColorProp& PropList::AddColorProp(const AString& name, long color, PropFlags flags) {
  return Append(std::make_unique<ColorProp>(name, color, flags));
}

NumberProp& PropList::AddNumberProp(const AString& name, double value, bool integerValued,
                                    Units::FullUnitType unit, PropFlags flags) {
  return Append(std::make_unique<NumberProp>(name, value, integerValued, unit, flags));
}

MenuProp& PropList::AddMenuProp(const AString& name, const std::vector<AString>& choices,
                                const AString& current, PropFlags flags) {
  return Append(std::make_unique<MenuProp>(name, choices, current, flags));
}

TextProp& PropList::AddTextProp(const AString& name, const AString& text, PropFlags flags,
                                IPropEditClient* client) {
  return Append(std::make_unique<TextProp>(name, text, flags, client));
}

ValueProp& PropList::AddValueProp(const AString& name, const Value& value, PropFlags flags,
                                  IPropEditClient* client) {
  return Append(std::make_unique<ValueProp>(name, value, flags, client));
}

ButtonProp& PropList::AddButtonProp(const AString& name, IButtonPropClient* client,
                                    const AString& buttonText, PropFlags flags) {
  return Append(std::make_unique<ButtonProp>(name, std::unique_ptr<IButtonPropClient>(client),
                                             buttonText, flags));
}

Property& PropList::AddProp(int kind, const AString& name, const AString& valueText,
                            PropFlags flags) {
  return Append(std::make_unique<Property>(kind, name, valueText, flags));
}

bool PropList::DoesPropExist(const AString& name) const { return FindProp(name) != nullptr; }

Property* PropList::FindProp(const AString& name) const {
  for (const auto& row : m_rows)
    if (row->PropertyName() == name) return row.get();
  return nullptr;
}
