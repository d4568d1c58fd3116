// Where the grid and x-marker attributes get their defaults: the user's stored plot defaults
// (registry) for their looks, the host's plot defaults for which grid lines show.
#include "StoredDefaultsTestFixture.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "attributes/NyquistGridRenderAttribute.h"
#include "fakes/FakePlotDefaults.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"

namespace {

using CartesianDefaultsTest = StoredDefaultsTest;

// The registry is written before the manager is built, so the values are in place whether it reads
// them at construction or at the first lookup. The other stored-value tests keep this order.
TEST_F(CartesianDefaultsTest, StoredGridLinesReachTheNextPlotsGrid) {
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Grid\\Major", L"LineColor", 0x00112233));
  // The style is stored as text, and "Dash" must come back as LINESTYLE_DASH; the colour is stored
  // as an integer.
  ASSERT_TRUE(Raw().WriteRegistryString(0, L"Grid\\Major", L"LineStyle", L"Dash"));
  PlotAttributeManager manager;
  const CartesianGridRenderAttribute* grid = nullptr;
  // Nothing was set for id 7, so the lookup falls back to the user default.
  ASSERT_TRUE(manager.GetDocAttrib(&grid, 7));
  const CartesianGridRenderAttribute* user = nullptr;
  ASSERT_TRUE(manager.GetUserDefaultAttrib(&user, id::invalidID));
  // This compares addresses: the document lookup hands out the user default object itself, not an
  // equal copy.
  EXPECT_EQ(user, grid);
  EXPECT_EQ(0x00112233u, grid->GetMajorGrid().GetColor());
  EXPECT_EQ(LINESTYLE_DASH, grid->GetMajorGrid().GetStyle());
  // The minor line takes the stored record's built-in values; width and border keep the class's.
  EXPECT_EQ(0x00E6E6E6u, grid->GetMinorGrid().GetColor());
  EXPECT_EQ(LINESTYLE_SOLID, grid->GetMinorGrid().GetStyle());
  EXPECT_EQ(1u, grid->GetMajorGrid().GetWidth());
  EXPECT_EQ(0u, grid->GetBorderColor());
  // The class default keeps its own colour, so the stored one went into the manager's object and
  // not into the one the class shares.
  EXPECT_EQ(0x00E1E1E1u, CartesianGridRenderAttribute::GetDefault()->GetMajorGrid().GetColor());
}

TEST_F(CartesianDefaultsTest, TheStoredNyquistRecordSetsTheExtentLine) {
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Grid\\Nyquist", L"LineColor", 0x00445566));
  ASSERT_TRUE(Raw().WriteRegistryString(0, L"Grid\\Nyquist", L"LineStyle", L"Dot"));
  PlotAttributeManager manager;
  const NyquistGridRenderAttribute* grid = nullptr;
  ASSERT_TRUE(manager.GetDocAttrib(&grid, 7));
  EXPECT_EQ(0x00445566u, grid->GetGridLine().GetColor());
  EXPECT_EQ(LINESTYLE_DOT, grid->GetGridLine().GetStyle());
  // The class default stays solid grey, 1 wide.
  const LineRenderAttribute& plain = NyquistGridRenderAttribute::GetDefault()->GetGridLine();
  EXPECT_EQ(0x00C8C8C8u, plain.GetColor());
  EXPECT_EQ(LINESTYLE_SOLID, plain.GetStyle());
  EXPECT_EQ(1u, plain.GetWidth());
}

// The values written all differ, so a key read into the wrong field shows up.
TEST_F(CartesianDefaultsTest, StoredXMarkerValuesReachTheXMarkerDefault) {
  RegistryAccess raw = Raw();
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Marker", L"XMarkerBoxBGColor", 0x00ABCDEF));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Marker", L"XMarkerShowIntersection", 0));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Marker", L"XMarkerTextColor", 0x000000AA));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Marker", L"XMarkerLineColor", 0x0000BB00));
  ASSERT_TRUE(raw.WriteRegistryString(0, L"Marker", L"XMarkerLineStyle", L"Dot"));
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Marker", L"XMarkerLineWidth", 3));
  // This key shares the Marker section with XMarkerTextColor but feeds another default, the
  // FontAttribute read at the end.
  ASSERT_TRUE(raw.WriteRegistryInt(0, L"Marker", L"TextColor", 0x00CC0000));
  PlotAttributeManager manager;
  const CartesianXMarkerRenderAttribute* marker = nullptr;
  ASSERT_TRUE(manager.GetDocAttrib(&marker, 9));
  EXPECT_EQ(0x00ABCDEFu, marker->GetCursorBoxBg());
  EXPECT_FALSE(marker->GetShowCurveIntersectionsOnScreen());
  EXPECT_FALSE(marker->GetMarkerIsLocked());
  EXPECT_EQ(0x000000AAu, marker->GetFont().GetColor());
  // The test writes no font size, so the height is the default 9 points, compared through
  // PtsToPixels and not as a fixed pixel count.
  EXPECT_EQ(FontAttribute::PtsToPixels(9), marker->GetFont().GetLogFont().lfHeight);
  EXPECT_EQ(0x0000BB00u, marker->GetCursorOutline().GetColor());
  EXPECT_EQ(LINESTYLE_DOT, marker->GetCursorOutline().GetStyle());
  EXPECT_EQ(3u, marker->GetCursorOutline().GetWidth());
  // The marker text font is a default of its own.
  const FontAttribute* font = nullptr;
  // Id 9 gives a different object here, since the lookup goes by the type of the pointer passed as
  // well as by the id.
  ASSERT_TRUE(manager.GetDocAttrib(&font, 9));
  EXPECT_EQ(0x00CC0000u, font->GetColor());
}

TEST_F(CartesianDefaultsTest, HostGridFlagsGoToTheDocumentDefaultOnly) {
  PlotDisplayDataManager plain(nullptr, nullptr);
  bool created = false;
  CartesianGridDescAttribute* explicitGrid = nullptr;
  // This must come before InitializePlotDefaults: id 5 gets its own attribute while the built-in
  // flags still hold, and the later checks on explicitGrid rely on that.
  ASSERT_TRUE(plain.GetDocAttrServer()->GetAttribForEdit(created, &explicitGrid, 5));
  FakePlotDefaults defaults;
  defaults.m_showMinorGrid = false;
  defaults.m_showMajorGrid = true;
  plain.InitializePlotDefaults(&defaults);

  const CartesianGridDescAttribute* grid = nullptr;
  // Id 6 has no attribute of its own and gets the document default. One host flag covers both
  // axes: m_showMinorGrid false clears X minor and Y minor.
  ASSERT_TRUE(plain.GetDocAttrServer()->GetAttrib(&grid, 6));
  EXPECT_FALSE(grid->GetShowXMinor());
  EXPECT_FALSE(grid->GetShowYMinor());
  EXPECT_TRUE(grid->GetShowXMajor());
  EXPECT_TRUE(grid->GetShowYMajor());
  EXPECT_TRUE(grid->GetShowBorder());
  // The explicit attribute made before keeps its own flags; the class default is untouched.
  EXPECT_TRUE(explicitGrid->GetShowXMinor());
  EXPECT_TRUE(explicitGrid->GetShowYMinor());
  EXPECT_TRUE(CartesianGridDescAttribute::GetDefault()->GetShowXMinor());

  // Both flags are turned round, so by the end each has been seen on and off.
  defaults.m_showMinorGrid = true;
  defaults.m_showMajorGrid = false;
  // Here the host goes in through the constructor, with no InitializePlotDefaults call, and its
  // flags must arrive just the same.
  PlotDisplayDataManager fromHost(nullptr, &defaults);
  ASSERT_TRUE(fromHost.GetDocAttrServer()->GetAttrib(&grid, 6));
  EXPECT_TRUE(grid->GetShowXMinor());
  EXPECT_TRUE(grid->GetShowYMinor());
  EXPECT_FALSE(grid->GetShowXMajor());
  EXPECT_FALSE(grid->GetShowYMajor());
}

}  // namespace
