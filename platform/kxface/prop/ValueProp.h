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
  AString GetValueText() const override { return m_value.GetValueText(); }
  // The shown text keeps the value held; other text reads as Value::SetValueText reads it.
  bool SetValueText(const AString& text) override;

 private:
  Value m_value;
  IPropEditClient* m_pClient;
};
