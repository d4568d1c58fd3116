#pragma once
// The design editor instance that ties a project, a design and an editor together. Any of the
// three may be switched off (answered as null).
#include "fakes/FakeDesign.h"
#include "fakes/FakeEditor.h"
#include "fakes/FakeProject.h"
#include "kxface/desktop/IDesignEditorInstance.h"

class FakeDesignEditorInstance : public IDesignEditorInstance {
 public:
  IProject* GetProject() const override { return m_hasProject ? &m_project : nullptr; }
  IDesign* GetIDesign() const override { return m_hasDesign ? &m_design : nullptr; }
  IEditor* GetEditor() const override { return m_hasEditor ? &m_editor : nullptr; }

  mutable FakeProject m_project;
  mutable FakeDesign m_design;
  mutable FakeEditor m_editor;
  bool m_hasProject = true;
  bool m_hasDesign = true;
  bool m_hasEditor = true;
};
