#pragma once
// Where a command or a message belongs in the host: a project, an editor, a design editor
// instance and a module name. Any of them may be absent. The host types are the UI framework's.
#include "kxcore/string/AString.h"

class IProject;
class IEditor;
class IDesignEditorInstance;

class VelmarCommandContext {
 public:
  VelmarCommandContext() = default;
  VelmarCommandContext(IProject* project, IEditor* editor, IDesignEditorInstance* designInstance,
                       const AString& moduleName)
      : m_project(project),
        m_editor(editor),
        m_designInstance(designInstance),
        m_moduleName(moduleName) {}

  IProject* GetProject() const { return m_project; }
  IEditor* GetEditor() const { return m_editor; }
  IDesignEditorInstance* GetDesignEditorInstance() const { return m_designInstance; }
  const AString& GetModuleName() const { return m_moduleName; }
  bool IsEmpty() const {
    return !m_project && !m_editor && !m_designInstance && m_moduleName.empty();
  }

 private:
  IProject* m_project = nullptr;
  IEditor* m_editor = nullptr;
  IDesignEditorInstance* m_designInstance = nullptr;
  AString m_moduleName;
};
