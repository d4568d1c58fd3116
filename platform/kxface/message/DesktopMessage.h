#pragma once
// A message posted with its place in the host: the project, the design editor instance, the
// editor and the name of the item it is about. Any of them may be absent.
#include "kxcore/message/VelmarMessage.h"

class IDesignEditorInstance;
class IEditor;
class IProject;

// The argument interface of desktop messages (AddArg by index).
using UIArgumentManager = ArgumentManager;

class DesktopMessage : public VelmarMessage {
 public:
  DesktopMessage(int severity, int group, int id, int itemIndex, IProject* project,
                 IDesignEditorInstance* designInstance, IEditor* editor, const AString& itemName,
                 int code, const AString& text1 = AString(), const AString& text2 = AString(),
                 bool flag = false);
  DesktopMessage(const DesktopMessage&) = default;
  ~DesktopMessage() override;

  std::unique_ptr<VelmarMessage> Clone() const override;

  IProject* GetProject() const { return m_pProject; }
  IDesignEditorInstance* GetDesignEditorInstance() const { return m_pDesignInstance; }
  IEditor* GetEditor() const { return m_pEditor; }
  const AString& GetItemName() const { return m_itemName; }

 private:
  IProject* m_pProject;
  IDesignEditorInstance* m_pDesignInstance;
  IEditor* m_pEditor;
  AString m_itemName;
};
