#pragma once
// The host's design editor instance: the project, design and editor a plot belongs to. Each
// answer may be null.
class IDesign;
class IEditor;
class IProject;

class IDesignEditorInstance {
 public:
  virtual ~IDesignEditorInstance() = default;
  virtual IProject* GetProject() const = 0;
  virtual IDesign* GetIDesign() const = 0;
  virtual IEditor* GetEditor() const = 0;
};
