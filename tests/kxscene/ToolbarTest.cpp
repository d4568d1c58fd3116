// The library's toolbar records and base accelerators.
#include <gtest/gtest.h>

#include <cstddef>

#include "kxscene/toolbar/Editor3DFactory.h"
#include "kxscene/view/View3DCommands.h"
#include "win32/WinAccel.h"

// Pins down the toolbar record's byte layout, then walks the button lists built from it and loads
// the accelerator table. A list carries no length: counting runs to the record whose command is
// zero, so that terminator has to stay last.
TEST(Toolbar, RecordLayoutIsSixteenBytes) {
  EXPECT_EQ(sizeof(ToolBarIDs), 16u);
  EXPECT_EQ(offsetof(ToolBarIDs, commandID), 0u);
  EXPECT_EQ(offsetof(ToolBarIDs, bitmapID), 4u);
  EXPECT_EQ(offsetof(ToolBarIDs, state), 8u);
  EXPECT_EQ(offsetof(ToolBarIDs, reserved), 9u);
  EXPECT_EQ(offsetof(ToolBarIDs, data), 12u);
}

TEST(Toolbar, ButtonListsEndWithACommandOfZero) {
  using Editor3DFactory::ToolbarHelper;
  const ToolBarIDs* vis = ToolbarHelper::GetVisibilityToolbarButtons();
  const ToolBarIDs* inter = ToolbarHelper::Get2DInteractionToolbarButtons();
  EXPECT_EQ(ToolbarHelper::CountButtons(vis), 3);
  EXPECT_EQ(ToolbarHelper::CountButtons(inter), 4);
  EXPECT_EQ(vis[3].commandID, 0);
  EXPECT_EQ(inter[4].commandID, 0);
  EXPECT_EQ(inter[0].commandID, static_cast<int>(view3d::kCmdDragSelect));
  EXPECT_EQ(inter[0].state, 4);
  EXPECT_EQ(ToolbarHelper::CountButtons(nullptr), 0);
}

TEST(Toolbar, BaseAcceleratorIsAFreshTable) {
  const int live = GetLiveAcceleratorTableCount();
  HACCEL a = Editor3DFactory::LoadBaseAccelerator();
  ASSERT_NE(a, nullptr);
  // With no destination buffer the call copies nothing and returns the number of entries.
  EXPECT_EQ(CopyAcceleratorTable(a, nullptr, 0), 3);
  EXPECT_EQ(FindAccelerator(a, FCONTROL, 'C'), view3d::kCmdCopyToClipboard);
  DestroyAcceleratorTable(a);
  // The caller owns the loaded table, and destroying it must bring the live count back to its
  // start.
  EXPECT_EQ(GetLiveAcceleratorTableCount(), live);
}
