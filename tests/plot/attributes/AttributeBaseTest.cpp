// The attribute base: assignment rules, kinds and undo through a host command. The contract
// every class keeps is run over all of them in AttributeContractTest.cpp.
#include <memory>

#include "AttributeTestFixture.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/LineRenderAttribute.h"

namespace {

using AttributeBaseTest = AttributeTest;

TEST_F(AttributeBaseTest, AssignFromAnotherClassIsReportedAndChangesNothing) {
  CurveRenderAttribute curve;
  // 3 differs from the default of 15, so a field that was reset instead of kept would show below.
  curve.SetCurveSymbolFrequency(3);
  LineRenderAttribute line;
  curve.Assign(&line);
  EXPECT_EQ(3, curve.GetCurveSymbolFrequency());
  EXPECT_TRUE(diag::AssertSink::Has("Assigning an attribute of another class"));
}

TEST_F(AttributeBaseTest, DocumentAttributesAreNoViewAttributes) {
  std::unique_ptr<IPlotAttribute> all[] = {
      std::make_unique<CurveRenderAttribute>(),  std::make_unique<CurveCartesianAttribute>(),
      std::make_unique<CurveDigitalAttribute>(), std::make_unique<FontAttribute>(),
      std::make_unique<LineRenderAttribute>(),   std::make_unique<LineAxisRenderAttribute>()};
  // The name in the message tells which class failed, as the loop goes on after a failure.
  for (const auto& a : all) EXPECT_FALSE(a->IsViewAttribute()) << a->GetItemName().ToUtf8();
}

// A host command that edits one attribute under snapshot undo.
class EditCurveCommand : public VelmarCommand {
 public:
  EditCurveCommand(CurveRenderAttribute& target, COLORREF color)
      : VelmarCommand(nullptr, nullptr, AString(L"plot")), m_target(target), m_color(color) {}
  bool DoIt() override {
    // The snapshot has to be taken before the first change, or undo would bring back an edited
    // state. One entry for the whole attribute covers both the nested line and the symbol
    // frequency.
    AddObjectToUndo(&m_target);
    m_target.GetLineRenderAttribForEdit().SetColor(m_color);
    m_target.SetCurveSymbolFrequency(2);
    return true;
  }

 private:
  // A reference, so the attribute must live as long as the command may still be undone or redone;
  // the test below declares the curve before the processor, so it is destroyed after it.
  CurveRenderAttribute& m_target;
  COLORREF m_color;
};

TEST_F(AttributeBaseTest, UndoOfAnEditThroughAHostCommandRestoresIt) {
  CurveRenderAttribute curve;
  VelmarCommandProcessor processor;
  ASSERT_TRUE(processor.Execute(new EditCurveCommand(curve, 0x00ABCDEF)));
  EXPECT_EQ(0x00ABCDEFu, curve.GetLineRenderAttrib().GetColor());
  ASSERT_TRUE(processor.Undo());
  // Back to the class defaults, since the curve was not edited before the command: 0x00FF0000 is
  // blue in a COLORREF, whose low byte is red.
  EXPECT_EQ(0x00FF0000u, curve.GetLineRenderAttrib().GetColor());
  EXPECT_EQ(15, curve.GetCurveSymbolFrequency());
  ASSERT_TRUE(processor.Redo());
  EXPECT_EQ(0x00ABCDEFu, curve.GetLineRenderAttrib().GetColor());
  EXPECT_EQ(2, curve.GetCurveSymbolFrequency());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

}  // namespace
