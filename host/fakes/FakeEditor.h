#pragma once
// A host editor with a name.
#include "kxface/desktop/IEditor.h"

class FakeEditor : public IEditor {
 public:
  explicit FakeEditor(const AString& name = L"Editor1") : m_name(name) {}
  AString GetName() const override { return m_name; }

  AString m_name;
};
