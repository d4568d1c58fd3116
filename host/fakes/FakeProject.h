#pragma once
// A host project with a name.
#include "kxface/desktop/IProject.h"

class FakeProject : public IProject {
 public:
  explicit FakeProject(const AString& name = L"Project1") : m_name(name) {}
  AString GetName() const override { return m_name; }

  AString m_name;
};
