#pragma once
// A menu row: its choices and the selected one. A current text that is none of them selects
// the first choice, but an empty one selects nothing (the cell shows empty until chosen).
#include <vector>

#include "kxface/prop/Property.h"

class MenuProp : public Property {
 public:
  // The current choice is found without regard to case.
  MenuProp(const AString& name, const std::vector<AString>& choices, const AString& current,
           PropFlags flags);
  std::unique_ptr<Property> Clone() const override;

  const std::vector<AString>& GetChoices() const { return m_choices; }
  // -1 for a menu without choices or with nothing selected.
  int GetSelectedIndex() const { return m_selected; }
  // The menu value the editor reports: the selected choice's position, as GetSelectedIndex.
  int GetMenuValue() const { return m_selected; }
  // False (and nothing changed) for an index outside the choices.
  bool SetSelectedIndex(int index);
  AString GetSelectedText() const;
  AString GetValueText() const override { return GetSelectedText(); }
  // A choice's text (case ignored) or its 0-based position.
  bool SetValueText(const AString& text) override;

 private:
  std::vector<AString> m_choices;
  int m_selected;
};
