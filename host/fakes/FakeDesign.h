#pragma once
// A host design with a name.
#include "kxface/desktop/IDesign.h"

class FakeDesign : public IDesign {
 public:
  explicit FakeDesign(const AString& name = L"Design1") : m_name(name) {}
  AString GetName() const override { return m_name; }

  AString m_name;
};
