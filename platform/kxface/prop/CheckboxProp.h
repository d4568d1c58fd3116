#pragma once
// A check box row, shown "true" or "false"; typed as true/false, on/off, yes/no or 1/0.
#include "kxface/prop/Property.h"

class CheckboxProp : public Property {
 public:
  CheckboxProp(const AString& name, bool checked, PropFlags flags);
  std::unique_ptr<Property> Clone() const override;

  bool IsChecked() const { return m_checked; }
  void SetChecked(bool checked) { m_checked = checked; }
  AString GetValueText() const override;
  bool SetValueText(const AString& text) override;

 private:
  bool m_checked;
};
