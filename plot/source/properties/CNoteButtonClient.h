#pragma once
// The button of a note's text row: it opens the "Add Note" dialog over a copy of the text and
// carries the edited text back to the note's server, to scripts and to the host's blocks.
#include "kxcore/string/AString.h"
#include "kxface/prop/IButtonPropClient.h"
#include "plot/PlotApi.h"

class PLOT_API CNoteButtonClient : public IButtonPropClient {
 public:
  explicit CNoteButtonClient(const AString& noteText);
  ~CNoteButtonClient() override;

  // The client itself when the dialog ended with OK (its text taken), else null.
  IButtonPropClient* OnClickButton(ButtonProp& prop) override;
  AString GetButtonText(ButtonProp& prop) override;
  bool SupportsUndoRedo() const override;
  IButtonPropClient* CloneData() const override;
  void AssignData(const IButtonPropClient& other) override;
  void GetScriptArguments(const ButtonProp& prop, ScriptArgInfo& args) const override;
  // Takes the text of the "NoteText" element when there is one; true in every case.
  bool AssignFromScriptArguments(ButtonProp& prop, const ScriptArgInfo& args) override;
  // Takes the named value "NoteText" when the block holds it; never an error.
  io::ReadError ReadButtonPropClientData(const io::CBlock_func& block) override;
  bool WriteButtonPropClientData(io::CBlock_func& block) const override;

  const AString& GetNoteText() const { return m_noteText; }
  void SetNoteText(const AString& text) { m_noteText = text; }

  static constexpr const wchar_t* kNoteTextName = L"NoteText";

 private:
  AString m_buttonText;
  AString m_noteText;
};
