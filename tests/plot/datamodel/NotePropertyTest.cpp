// The header and note rows of the property editor, edited in place under the command's undo,
// and the note's text button with its "Add Note" dialog, which the view's Add Note shares.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "PropertyTestFixture.h"
#include "attributes/HeaderRenderAttribute.h"
#include "datamodel/CPlotHeaderData.h"
#include "datamodel/CUndoableAString.h"
#include "datamodel/INoteDataSource.h"
#include "datamodel/IPlotHeaderDataSource.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock_func.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/PropChange.h"
#include "kxface/prop/TextProp.h"
#include "kxfacekit/prop/CFontButtonClient.h"
#include "mfc/core/CPoint.h"
#include "mfc/dlg/CDialog.h"
#include "mfc/dlg/CEdit.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/NoteRenderAttribute.h"
#include "properties/CHeaderProperty.h"
#include "properties/CNoteButtonClient.h"
#include "properties/CNoteProperty.h"

namespace {

// Drives the property rows of the plot's header and notes through the server of their drawing,
// then the dialog behind the note's text button. A row test lists or applies rows for one tab
// under m_command and reads the outcome from the data source or its render attribute, and undoing
// that command has to restore both. A server answers only for its own tab, so the tab id matters
// as much as the row. Dialog tests queue a callback on ModalDriver before the call that opens the
// dialog, since that call returns only once the callback has closed it.
constexpr int kHeaderTab = 45104;
constexpr int kNoteTab = 45105;

// A font button row as the font chooser leaves it: struck out, underlined and turned.
std::unique_ptr<Property> FontRow(const AString& name) {
  LOGFONTA font{};
  font.lfHeight = -18;
  font.lfEscapement = 900;
  font.lfOrientation = 900;
  font.lfUnderline = 1;
  font.lfStrikeOut = 1;
  std::snprintf(font.lfFaceName, sizeof(font.lfFaceName), "%s", "Arial");
  PropList list(1);
  // The last three numbers are the colour, which the header test reads back as RGB(0, 0, 255).
  list.AddButtonProp(name, new CFontButtonClient(font, 0, 0, 255), AString(), MakePropFlags(256));
  // The list dies on return, so the caller gets a clone of the row to own.
  return list[0].Clone();
}

}  // namespace

class NotePropertyTest : public PropertyTest {
 protected:
  // ModalDriver is shared by all tests, so a dialog queued but never opened has to be dropped here
  // or it would reach the next test.
  void TearDown() override {
    ModalDriver::Reset();
    PropertyTest::TearDown();
  }
  IPlotHeaderDataSource& Header() {
    return *m_doc->GetDisplayDataManager().GetHeaderDataSourceForEdit();
  }
  // Adds the note with its text given, so no dialog opens, then walks the source list and keeps
  // the last note found. With several notes this relies on a new one being listed after the
  // earlier ones.
  INoteDataSource& AddNote(const AString& text) {
    m_doc->AddNote(CPoint(100, 100), text);
    INoteDataSource* note = nullptr;
    for (IPlotDataSource* source : m_doc->GetDisplayDataManager().GetSourceList())
      if (auto* n = dynamic_cast<INoteDataSource*>(source)) note = n;
    EXPECT_NE(note, nullptr);
    return *note;
  }
  // Takes the first drawing made for the source and asks the fixture for its property server. The
  // source must already have a drawing.
  CPlotPropertyServer& DrawingServer(const IPlotDataSource& source) {
    std::list<IPlotDrawing*> drawings;
    m_doc->GetDrawingsForEdit(source.GetID(), drawings);
    EXPECT_FALSE(drawings.empty());
    return ServerOf(*dynamic_cast<BasePlotDrawing*>(drawings.front()));
  }
  // Looks the attribute up by the header's source id at each call, so a check after an edit or an
  // undo starts from the current state.
  const HeaderRenderAttribute& HeaderLook() {
    const HeaderRenderAttribute* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribute(&attribute, Header().GetID());
    return *attribute;
  }
  const NoteRenderAttribute& NoteLook(const INoteDataSource& note) {
    const NoteRenderAttribute* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribute(&attribute, note.GetID());
    return *attribute;
  }
  // Hands a single row to the server as a changed value and returns the server's answer. It serves
  // the rows that Apply's name and text pairs can't express, such as a font held by a button's
  // client or a row of the wrong type.
  bool ApplyRow(CPlotPropertyServer& server, int tabType, Property& row) {
    // The change holds a pointer to the row, so the caller's row must live until the call returns.
    PropChanges changes{{&row, PropChange::kValueChanged}};
    return server.ApplyPropChanges(changes, m_command.get(), tabType);
  }
};

TEST_F(NotePropertyTest, TheHeaderListsFontsHeadingCompanyAndDesignName) {
  CPlotPropertyServer& server = DrawingServer(Header());
  EXPECT_NE(dynamic_cast<CHeaderProperty*>(&server), nullptr);
  const auto list = List(server, kHeaderTab);
  EXPECT_EQ(Names(*list), (std::vector<AString>{L"Title Font", L"Sub Title Font", L"Sub Title",
                                                L"Company Name", L"Show Design Name"}));
  // Flags go by row position in the order of the names above. The loop runs to the end of this
  // list, so a new row needs an entry in both.
  const std::vector<std::uint32_t> flags = {256, 256, 8, 256, 256};
  for (std::size_t i = 0; i < flags.size(); ++i)
    EXPECT_EQ((*list)[i].GetFlags().GetRaw(), flags[i]) << i;
  EXPECT_EQ((*list)[2].GetKind(), 11);
}

TEST_F(NotePropertyTest, HeaderEditsKeepTheChosenFontAndUndoTakesThemBack) {
  CPlotPropertyServer& server = DrawingServer(Header());
  // A copy and not a reference, because the edits below change the attribute and the undo is
  // compared with these values.
  const LOGFONTA before = HeaderLook().GetTitleFontAttribute().GetLogFont();
  const AString company = Header().GetCompanyName();
  // An empty company name is a value like any other: it is stored and not taken as "no change".
  EXPECT_TRUE(Apply(server, kHeaderTab, {{L"Company Name", L""}, {L"Show Design Name", L"0"}}));
  auto font = FontRow(L"Title Font");
  EXPECT_TRUE(ApplyRow(server, kHeaderTab, *font));

  EXPECT_EQ(Header().GetHeaderData().GetCompanyName(), L"");
  EXPECT_FALSE(Header().GetHeaderData().GetShowDesignName());
  const LOGFONTA& title = HeaderLook().GetTitleFontAttribute().GetLogFont();
  // The title font keeps the strike-out and the turn of 900 that FontRow put in, where a note's
  // font has them cleared.
  EXPECT_EQ(title.lfStrikeOut, 1);
  EXPECT_EQ(title.lfEscapement, 900);
  EXPECT_EQ(HeaderLook().GetTitleFontAttribute().GetColor(), RGB(0, 0, 255));

  // Applying the rows also leaves a record on the command, which names the header as edited for
  // this owner.
  CPlotVelmarCommandInfo* record = Record(*m_command);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetInfoType(), 2u);
  EXPECT_EQ(record->GetInfoSubType(), 4u);
  EXPECT_TRUE(record->IsSourceEdited(Header().GetID(), OwnerID()));

  // Both apply calls went under the same command, so one undo takes back the company name, the
  // check box and the font.
  m_command->UndoIt();
  EXPECT_EQ(Header().GetHeaderData().GetCompanyName(), company);
  EXPECT_TRUE(Header().GetHeaderData().GetShowDesignName());
  EXPECT_EQ(HeaderLook().GetTitleFontAttribute().GetLogFont().lfStrikeOut, before.lfStrikeOut);
  EXPECT_EQ(HeaderLook().GetTitleFontAttribute().GetLogFont().lfHeight, before.lfHeight);
}

TEST_F(NotePropertyTest, TheNoteListsItsTextFontBackgroundAndBorder) {
  INoteDataSource& note = AddNote(L"hello");
  CPlotPropertyServer& server = DrawingServer(note);
  EXPECT_NE(dynamic_cast<CNoteProperty*>(&server), nullptr);
  const auto list = List(server, kNoteTab);
  EXPECT_EQ(Names(*list), (std::vector<AString>{L"Name", L"Note Text", L"Note Font", L"Back Color",
                                                L"Background Visibility", L"Border Color",
                                                L"Border Visibility", L"Border Width"}));
  EXPECT_EQ((*list)[0].GetFlags().GetRaw(), 8u);
  for (std::size_t i = 1; i < list->size(); ++i) EXPECT_EQ((*list)[i].GetFlags().GetRaw(), 256u);
  // The text row is a button and shows its caption here. The note's own "hello" sits in the
  // button's client.
  EXPECT_EQ((*list)[1].GetValueText(), L"Edit Note");
  EXPECT_TRUE(List(server, kHeaderTab)->empty());
}

TEST_F(NotePropertyTest, NoteEditsClearTheFontsExtrasAndKeepAWidthNotAboveZero) {
  INoteDataSource& note = AddNote(L"hello");
  CPlotPropertyServer& server = DrawingServer(note);
  // Read before the edits, so the test doesn't depend on what the default width is.
  const int width = NoteLook(note).GetOverlayAttribute().GetBorderLineWidth();
  // A width of 0 is passed over without failing the call: the answer is still true, and the colour
  // in the same batch is applied.
  EXPECT_TRUE(Apply(server, kNoteTab, {{L"Border Width", L"0"}, {L"Back Color", L"0x00112233"}}));
  EXPECT_EQ(NoteLook(note).GetOverlayAttribute().GetBorderLineWidth(), width);
  EXPECT_EQ(NoteLook(note).GetOverlayAttribute().GetBackgroundColor(), 0x00112233u);
  // A fraction is no width: refused, the width kept.
  EXPECT_FALSE(Apply(server, kNoteTab, {{L"Border Width", L"3.7"}}));
  EXPECT_EQ(NoteLook(note).GetOverlayAttribute().GetBorderLineWidth(), width);
  EXPECT_TRUE(Apply(server, kNoteTab, {{L"Border Width", L"3"}, {L"Border Visibility", L"0"}}));
  EXPECT_EQ(NoteLook(note).GetOverlayAttribute().GetBorderLineWidth(), 3);
  EXPECT_FALSE(NoteLook(note).GetOverlayAttribute().GetShowBorder());

  auto font = FontRow(L"Note Font");
  EXPECT_TRUE(ApplyRow(server, kNoteTab, *font));
  // FontRow sets strike-out and underline to 1 and both angles to 900. The note takes the height
  // of -18 but resets those four to 0.
  const LOGFONTA& applied = NoteLook(note).GetFontAttribute().GetLogFont();
  EXPECT_EQ(applied.lfHeight, -18);
  EXPECT_EQ(applied.lfStrikeOut, 0);
  EXPECT_EQ(applied.lfUnderline, 0);
  EXPECT_EQ(applied.lfEscapement, 0);
  EXPECT_EQ(applied.lfOrientation, 0);
  // The ignored 0 and the refused 3.7 are both handled by the answer alone, so no check may have
  // fired by now.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  // The text comes from the button's client.
  auto text = List(server, kNoteTab)->FindProp(L"Note Text")->Clone();
  // The row had to be cloned because its list was a temporary, gone after that statement. The new
  // text goes into the clone's client, and the note receives it when the row is applied.
  dynamic_cast<CNoteButtonClient*>(dynamic_cast<ButtonProp&>(*text).GetClient())
      ->SetNoteText(L"new text");
  EXPECT_TRUE(ApplyRow(server, kNoteTab, *text));
  EXPECT_EQ(note.GetTextString(), L"new text");
  // One undo spans all the edits above, so the width goes back to its first value and not to the 3
  // set along the way.
  m_command->UndoIt();
  EXPECT_EQ(note.GetTextString(), L"hello");
  EXPECT_EQ(NoteLook(note).GetOverlayAttribute().GetBorderLineWidth(), width);
}

TEST_F(NotePropertyTest, AnUnknownRowStillMarksTheNoteAndAnotherTabAppliesNothing) {
  INoteDataSource& note = AddNote(L"hello");
  CPlotPropertyServer& server = DrawingServer(note);
  CheckboxProp unknown(L"Whatever", true, MakePropFlags(256));
  // The tab is compared before anything is marked: with the header's tab the answer is false and
  // the note stays unmarked.
  EXPECT_FALSE(ApplyRow(server, kHeaderTab, unknown));
  EXPECT_FALSE(Record(*m_command)->IsSourceEdited(note.GetID(), OwnerID()));
  // On the note's own tab the edit mark doesn't depend on the row being known, so a name that
  // matches no row still gives true and a marked note.
  EXPECT_TRUE(ApplyRow(server, kNoteTab, unknown));
  EXPECT_TRUE(Record(*m_command)->IsSourceEdited(note.GetID(), OwnerID()));
}

TEST_F(NotePropertyTest, RowsOfTheWrongKindFailTheirChecks) {
  INoteDataSource& note = AddNote(L"hello");
  CPlotPropertyServer& server = DrawingServer(note);
  // Pairs a row's name with the expression its failed check reports.
  struct Case {
    const wchar_t* row;
    const char* check;
  };
  for (const Case& c : {Case{L"Note Text", "pClient"}, Case{L"Note Font", "pClient"},
                        Case{L"Border Visibility", "cp"}, Case{L"Border Width", "np"}}) {
    // "pClient" is expected for two rows, so without a reset the first row's report would also
    // satisfy the second.
    diag::AssertSink::Reset();
    // The name belongs to a real row but the type doesn't, so the row is found by name and then
    // fails the check on its type.
    TextProp wrong(c.row, L"x", MakePropFlags(256), nullptr);
    ApplyRow(server, kNoteTab, wrong);
    EXPECT_TRUE(diag::AssertSink::Has(c.check)) << c.check;
  }
  EXPECT_EQ(note.GetTextString(), L"hello");
}

// --- The note's text button and its dialog

TEST_F(NotePropertyTest, TheNoteDialogOffersOkOnlyWithTextAndSelectsAllOnFocus) {
  CNoteButtonClient client(L"old");
  ButtonProp button(L"Note Text", nullptr, AString(), MakePropFlags(256));
  // The callback runs inside OnClickButton below, while the dialog is open. 45200 is the dialog
  // and 45201 its text box.
  ModalDriver::QueueDialog(45200, [](CDialog& dlg) {
    CWnd* edit = dlg.GetDlgItem(45201);
    EXPECT_TRUE(edit->GetStyle() & ES_MULTILINE);
    EXPECT_TRUE(dlg.GetStyle() & WS_THICKFRAME);
    EXPECT_EQ(edit->m_ctl.selEnd, 3);  // the text it opened with, all selected
    // The OK button follows the text at every change: off when empty, on again with one character.
    dlg.EnterText(45201, "");
    EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    dlg.EnterText(45201, "a");
    EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    dlg.EnterText(45201, "two\r\nlines");
    // Focus has to leave the text box first, otherwise setting it there would be no change of
    // focus and nothing would be selected anew.
    dlg.GetDlgItem(IDOK)->SetFocus();
    edit->SetFocus();
    EXPECT_EQ(edit->m_ctl.selStart, 0);
    // "two\r\nlines" is 3 + 2 + 5 = 10 characters, as the line break counts as two.
    EXPECT_EQ(edit->m_ctl.selEnd, 10);
    EXPECT_GT(edit->m_ctl.caretScrolls, 0);
    dlg.PressOK();
  });
  // OK gives back the client itself and Cancel gives null, which is how the caller tells a changed
  // text from an abandoned one.
  EXPECT_EQ(client.OnClickButton(button), &client);
  EXPECT_EQ(client.GetNoteText(), L"two\r\nlines");

  ModalDriver::QueueDialog(45200, [](CDialog& dlg) {
    dlg.EnterText(45201, "changed");
    dlg.PressCancel();
  });
  // The typed "changed" is dropped with the dialog, so the client still holds the text from the
  // earlier OK.
  EXPECT_EQ(client.OnClickButton(button), nullptr);
  EXPECT_EQ(client.GetNoteText(), L"two\r\nlines");
}

TEST_F(NotePropertyTest, TheNoteDialogsTextGrowsAndItsButtonsFollowTheCorner) {
  ModalDriver::QueueDialog(45200, [](CDialog& dlg) {
    CRect client, edit, ok;
    dlg.GetClientRect(&client);
    dlg.GetDlgItem(45201)->GetWindowRect(&edit);
    dlg.GetDlgItem(IDOK)->GetWindowRect(&ok);
    CRect window;
    dlg.GetWindowRect(&window);
    // The top left corner stays put and only the size grows, by 40 and 30, so the screen positions
    // before and after can be compared directly.
    dlg.MoveWindow(window.left, window.top, window.Width() + 40, window.Height() + 30);
    CRect edit2, ok2;
    dlg.GetDlgItem(45201)->GetWindowRect(&edit2);
    dlg.GetDlgItem(IDOK)->GetWindowRect(&ok2);
    // The text box takes up the whole growth, while the OK button keeps its width and moves by the
    // same 40 and 30.
    EXPECT_EQ(edit2.Width(), edit.Width() + 40);
    EXPECT_EQ(edit2.Height(), edit.Height() + 30);
    EXPECT_EQ(ok2.Width(), ok.Width());
    EXPECT_EQ(ok2.left, ok.left + 40);
    EXPECT_EQ(ok2.top, ok.top + 30);
    dlg.PressCancel();
  });
  CNoteButtonClient client(L"text");
  ButtonProp button(L"Note Text", nullptr, AString(), MakePropFlags(256));
  EXPECT_EQ(client.OnClickButton(button), nullptr);
  // Shows that the dialog really opened. Had the callback never run, the checks inside it would
  // have been skipped without a failure.
  EXPECT_EQ(ModalDriver::PendingCount(), 0u);
}

TEST_F(NotePropertyTest, TheNoteClientCopiesItsTextThroughScriptsBlocksAndClones) {
  CNoteButtonClient client(L"first line\nsecond");
  ButtonProp button(L"Note Text", nullptr, AString(), MakePropFlags(256));
  EXPECT_TRUE(client.SupportsUndoRedo());
  EXPECT_EQ(client.GetButtonText(button), L"Edit Note");

  ScriptArgInfo args;
  client.GetScriptArguments(button, args);
  CNoteButtonClient fromScript(L"");
  EXPECT_TRUE(fromScript.AssignFromScriptArguments(button, args));
  EXPECT_EQ(fromScript.GetNoteText(), L"first line\nsecond");
  // Arguments that carry no text count as success and leave the present text alone instead of
  // emptying it.
  EXPECT_TRUE(fromScript.AssignFromScriptArguments(button, ScriptArgInfo()));
  EXPECT_EQ(fromScript.GetNoteText(), L"first line\nsecond");

  io::CBlock_func block(L"Client");
  EXPECT_TRUE(client.WriteButtonPropClientData(block));
  CNoteButtonClient fromBlock(L"");
  EXPECT_EQ(fromBlock.ReadButtonPropClientData(block), 0);
  EXPECT_EQ(fromBlock.GetNoteText(), L"first line\nsecond");
  // A block without the text reads as 0, the same answer as a full one, and again the text is
  // kept.
  EXPECT_EQ(fromBlock.ReadButtonPropClientData(io::CBlock_func(L"Empty")), 0);

  std::unique_ptr<IButtonPropClient> clone(client.CloneData());
  CNoteButtonClient assigned(L"");
  // The clone still belongs to its unique_ptr, and the assigned client takes over just the text.
  assigned.AssignData(*clone);
  EXPECT_EQ(assigned.GetNoteText(), L"first line\nsecond");
  CFontButtonClient other(LOGFONTA{}, 0, 0, 0);
  // A client of another class trips the check, and the text assigned before it survives.
  assigned.AssignData(other);
  EXPECT_TRUE(diag::AssertSink::Has("pClient"));
  EXPECT_EQ(assigned.GetNoteText(), L"first line\nsecond");
}

TEST_F(NotePropertyTest, TheViewsAddNoteAsksTheSameDialogAndAddsTheNoteAtThePoint) {
  ModalDriver::QueueDialog(45200, [](CDialog& dlg) {
    // There is no earlier text here, so the dialog opens empty and OK starts disabled.
    EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
    dlg.EnterText(45201, "clicked");
    dlg.PressOK();
  });
  // Without a text argument, AddNote asks for one through the dialog queued above.
  m_doc->AddNote(CPoint(1200, 3400));
  INoteDataSource* note = nullptr;
  for (IPlotDataSource* source : m_doc->GetDisplayDataManager().GetSourceList())
    if (auto* n = dynamic_cast<INoteDataSource*>(source)) note = n;
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetTextString(), L"clicked");
  int x = 0, y = 0;
  EXPECT_TRUE(note->GetDefaultPosition(x, y));
  // The point is kept unscaled as the note's default position.
  EXPECT_EQ(CPoint(x, y), CPoint(1200, 3400));
}
