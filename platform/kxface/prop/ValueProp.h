#pragma once
// A value row: a number with its unit, shown and typed as Value's text form.
#include "kxcore/units/Value.h"
#include "kxface/prop/Property.h"

class IPropEditClient;

class ValueProp : public Property {
 public:
  ValueProp(const AString& name, const Value& value, PropFlags flags, IPropEditClient* client);
  std::unique_ptr<Property> Clone() const override;

  const Value& GetValue() const { return m_value; }
  IPropEditClient* GetEditClient() const { return m_pClient; }
  // The value's text, or the text kept as typed while it is no value.
  AString GetValueText() const override;
  // The shown text keeps the value held; other text reads as Value::SetValueText reads it (and
  // drops a text kept as typed).
  bool SetValueText(const AString& text) override;
  // What a grid cell read back gives: a text that is no value is kept as typed (the value held
  // stays), so that whoever applies the row sees what the user typed and can refuse it.
  void SetTypedText(const AString& text);

 private:
  Value m_value;
  AString m_typedText;
  IPropEditClient* m_pClient;
};
