// What a digital waveform plot does with the change flags its property editors record, when an
// edit is done and when it is undone: a trace-type edit builds the row again, a representation
// edit writes its value texts again, and a scroll-bar edit shows or hides the scroll bar.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "DigitalPlotFixture.h"
#include "cartesian/CartesianHorizScrollerDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"

namespace {

class DigitalChangeFlagsTest : public DigitalPlotFixture {
 protected:
  // Runs a host command that edits a plot-wide attribute (-1) or a source's, recording the owner
  // flag.
  template <class Attribute>
  void EditWithOwnerFlag(long id, std::size_t bit, const std::function<void(Attribute&)>& edit) {
    ASSERT_TRUE(m_owner.ExecuteCommand(
        new AttributeEditCommand([&](VelmarCommand& command, CPlotVelmarCommandInfo& record) {
          bool created = false;
          Attribute* attribute = nullptr;
          ASSERT_TRUE(Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &attribute, id));
          command.AddObjectToUndo(attribute);
          edit(*attribute);
          record.SetOwnerChangeFlag(m_owner.GetID(), bit);
        })));
  }
};

const std::vector<double> kFlagTimes{0, 1, 2, 3};

TEST_F(DigitalChangeFlagsTest, UndoingARowEditBuildsTheRowAndWritesItsTextsAgain) {
  const long a = Ints(5, id::invalidID, kFlagTimes, {-3, 7, 7, 12});
  Sync();
  IDigitalCurveDrawing* row = DigitalOf(a);
  ASSERT_NE(row, nullptr);
  EditDigital(a, kDigitalTraceTypeChangedBit, [](CurveDigitalAttribute& attribute) {
    attribute.SetDigitalTraceType(kDTT_LITERAL, val::kIntParam);
  });
  // The rebuild shows as the steps coming back after they were dropped.
  row->ClearRenderData();
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_FALSE(row->GetSegmentData().empty());
  row->ClearRenderData();
  ASSERT_TRUE(m_owner.Redo());
  EXPECT_FALSE(row->GetSegmentData().empty());

  // The texts are written again in the representation of the moment, on the edit and on its
  // undo, before anything is drawn: a row that draws no text would otherwise have none (and no
  // value at the x-marker) until its next build.
  EditDigital(a, kDigitalLiteralChangedBit, [](CurveDigitalAttribute& attribute) {
    attribute.SetDataRepresentation(kDRT_HEXADECIMAL, val::kIntParam);
  });
  ASSERT_FALSE(row->GetLiteralCache().empty());
  EXPECT_EQ(row->GetLiteralCache()[0].back(), L"C");
  ASSERT_TRUE(m_owner.Undo());
  ASSERT_FALSE(row->GetLiteralCache().empty());
  EXPECT_EQ(row->GetLiteralCache()[0].back(), L"12");
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalChangeFlagsTest, UndoingAScrollBarEditHidesItAgain) {
  Ints(5, id::invalidID, kFlagTimes, {0, 1, 0, 1});
  Sync();
  const CartesianHorizScrollerDataSource* scroller = Mediator().GetScrollerSource();
  ASSERT_NE(scroller, nullptr);
  auto shown = [&] {
    std::list<const IPlotDrawing*> drawings;
    m_manager->GetDrawings(scroller->GetID(), drawings);
    return !drawings.empty();
  };
  // Hidden on a new plot: shown by the edit, hidden again by its undo.
  ASSERT_FALSE(shown());
  EditWithOwnerFlag<CartesianHorizScrollerRenderAttribute>(
      scroller->GetID(), 9,
      [](CartesianHorizScrollerRenderAttribute& look) { look.SetVisibility(true); });
  EXPECT_TRUE(shown());
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_FALSE(shown());
  ASSERT_TRUE(m_owner.Redo());
  EXPECT_TRUE(shown());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

}  // namespace
