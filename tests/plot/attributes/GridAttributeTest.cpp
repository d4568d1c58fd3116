// Cartesian grid description and look, and the Bode display type: defaults, saved keys, the
// shared default objects and undo registration.
#include "AttributeTestFixture.h"
#include "attributes/CartesianGridRenderAttribute.h"
#include "kxcore/io/DataExchange.h"
#include "plot/BodeDisplayTypeAttribute.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/PlotNameTables.h"

namespace {

// The order is that of the saved block, and two tests lean on it: one compares it with the item
// names, the other uses the same index for a key here, a row of its case table and a flag from
// SavedFlags.
const wchar_t* const kGridFlagKeys[] = {L"ShowXMinor", L"ShowYMinor", L"ShowXMajor", L"ShowYMajor",
                                        L"ShowBorder"};

class GridAttributeTest : public AttributeTest {
 protected:
  // The five saved flags in saved order.
  static std::vector<bool> SavedFlags(CartesianGridDescAttribute& desc) {
    // Goes through a real save instead of the getters, so a setter wired to the wrong key is
    // noticed even if its getter agrees with it. The parameter is not const because DoDataExchange
    // also reads into the object.
    io::CBlock parent(L"Parent");
    desc.DoDataExchange(parent, false);
    io::CBlock saved = Sub(parent, L"CartesianGridDescAttribute");
    std::vector<bool> flags;
    for (const wchar_t* key : kGridFlagKeys) {
      bool v = false;
      EXPECT_EQ(0, io::DoDataExchange(saved, true, key, v)) << AString(key).ToUtf8();
      flags.push_back(v);
    }
    return flags;
  }

  // Style name, width and colour of a line saved in the named sub-block of a grid block.
  struct SavedLine {
    // The initial values matter: LineIn does not check its exchange results, so a missing width
    // shows up as 0 against the expected 1.
    AString style;
    int width = 0;
    COLORREF color = 0;
  };
  static SavedLine LineIn(const io::CBlock& grid, const wchar_t* name) {
    // Two levels down: the block named for the grid line wraps an ordinary LineRenderAttribute
    // block, which holds the three keys.
    io::CBlock line = Sub(Sub(grid, name), L"LineRenderAttribute");
    SavedLine out;
    io::DoDataExchange(line, true, L"LineStyle", out.style);
    io::DoDataExchange(line, true, L"LineWidth", out.width);
    io::DoDataExchangeRGB(line, true, L"LineColor", out.color);
    return out;
  }
};

TEST_F(GridAttributeTest, FreshDescriptionShowsEverythingAndSavesItsKeysInOrder) {
  CartesianGridDescAttribute desc;
  EXPECT_TRUE(desc.GetShowXMinor());
  EXPECT_TRUE(desc.GetShowYMinor());
  EXPECT_TRUE(desc.GetShowXMajor());
  EXPECT_TRUE(desc.GetShowYMajor());
  EXPECT_TRUE(desc.GetShowBorder());
  io::CBlock parent(L"Parent");
  desc.DoDataExchange(parent, false);
  EXPECT_EQ((std::vector<std::wstring>(std::begin(kGridFlagKeys), std::end(kGridFlagKeys))),
            ItemNames(Sub(parent, L"CartesianGridDescAttribute")));
}

// Each setter reaches its own getter and its own saved key, and nothing else.
TEST_F(GridAttributeTest, EachFlagSetterChangesOnlyItsFlag) {
  using Setter = void (CartesianGridDescAttribute::*)(bool);
  using Getter = bool (CartesianGridDescAttribute::*)() const;
  // Pointers to members let one loop run over the five setter and getter pairs. The rows must stay
  // in the order of kGridFlagKeys, or the check against the saved flags compares the wrong
  // positions.
  struct Case {
    Setter set;
    Getter get;
  };
  const Case cases[] = {
      {&CartesianGridDescAttribute::SetShowXMinor, &CartesianGridDescAttribute::GetShowXMinor},
      {&CartesianGridDescAttribute::SetShowYMinor, &CartesianGridDescAttribute::GetShowYMinor},
      {&CartesianGridDescAttribute::SetShowXMajor, &CartesianGridDescAttribute::GetShowXMajor},
      {&CartesianGridDescAttribute::SetShowYMajor, &CartesianGridDescAttribute::GetShowYMajor},
      {&CartesianGridDescAttribute::SetShowBorder, &CartesianGridDescAttribute::GetShowBorder}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    CartesianGridDescAttribute desc;
    (desc.*cases[i].set)(false);
    EXPECT_FALSE((desc.*cases[i].get)()) << i;
    // Starts from five flags that are on, as in a new description, and clears the one just set.
    // For row 2, ShowXMajor, the saved flags must be on, on, off, on, on; a setter touching a
    // second flag breaks the match.
    std::vector<bool> expected(5, true);
    expected[i] = false;
    EXPECT_EQ(expected, SavedFlags(desc)) << AString(kGridFlagKeys[i]).ToUtf8();
  }
}

TEST_F(GridAttributeTest, FreshRenderAttributeSavesMajorMinorThenBorder) {
  CartesianGridRenderAttribute grid;
  io::CBlock parent(L"Parent");
  EXPECT_EQ(0, grid.DoDataExchange(parent, false));
  io::CBlock saved = Sub(parent, L"CartesianGridRenderAttribute");
  EXPECT_EQ((std::vector<std::wstring>{L"MajorGrid", L"MinorGrid", L"BorderColor"}),
            ItemNames(saved));
  // The line style is saved as a name and not as a number, so the expected text is taken from the
  // shared name table.
  const AString solid = PlotNameTables::LineStyleNames()[LINESTYLE_SOLID];
  SavedLine major = LineIn(saved, L"MajorGrid");
  EXPECT_EQ(solid, major.style);
  EXPECT_EQ(1, major.width);
  EXPECT_EQ(0x00E1E1E1u, major.color);
  SavedLine minor = LineIn(saved, L"MinorGrid");
  EXPECT_EQ(solid, minor.style);
  EXPECT_EQ(1, minor.width);
  EXPECT_EQ(0x00F0F0F0u, minor.color);
  // Starts with a value that is no black, so the 0 expected below must come from the block.
  COLORREF border = 0xFFFFFFFF;
  io::DoDataExchangeRGB(saved, true, L"BorderColor", border);
  EXPECT_EQ(0u, border);
}

TEST_F(GridAttributeTest, RenderAttributeReadsEachLineFromItsOwnBlock) {
  CartesianGridRenderAttribute grid;
  // The two lines get changes of different kinds, colour for the major and style for the minor. If
  // their blocks were swapped or shared on reading, the untouched properties checked below would
  // be wrong too.
  grid.GetMajorGridForEdit().SetColor(0x00112233);
  grid.GetMinorGridForEdit().SetStyle(LINESTYLE_DOT);
  grid.SetBorderColor(0x00445566);
  io::CBlock parent(L"Parent");
  grid.DoDataExchange(parent, false);
  io::CBlock text = ThroughText(parent);
  CartesianGridRenderAttribute back;
  EXPECT_EQ(0, back.DoDataExchange(text, true));
  EXPECT_EQ(0x00112233u, back.GetMajorGrid().GetColor());
  EXPECT_EQ(LINESTYLE_SOLID, back.GetMajorGrid().GetStyle());
  EXPECT_EQ(0x00F0F0F0u, back.GetMinorGrid().GetColor());
  EXPECT_EQ(LINESTYLE_DOT, back.GetMinorGrid().GetStyle());
  EXPECT_EQ(0x00445566u, back.GetBorderColor());
}

TEST_F(GridAttributeTest, DefaultObjectsAreMadeOnce) {
  // These compare pointers: two calls must return the same object, not just equal ones.
  EXPECT_EQ(CartesianGridDescAttribute::GetDefault(), CartesianGridDescAttribute::GetDefault());
  EXPECT_EQ(CartesianGridRenderAttribute::GetDefault(), CartesianGridRenderAttribute::GetDefault());
  EXPECT_EQ(BodeDisplayTypeAttribute::GetDefault(), BodeDisplayTypeAttribute::GetDefault());
  EXPECT_TRUE(BodeDisplayTypeAttribute::GetDefault()->GetShowGainInDB());
}

// The grid constructors register with undo a second time; the object stays one registration.
TEST_F(GridAttributeTest, SecondRegistrationKeepsOneEntry) {
  CartesianGridDescAttribute first;
  CartesianGridDescAttribute second;
  EXPECT_TRUE(second.IsAliveUndoable());
  // Two descriptions made one after the other have serials exactly one apart. If the second
  // registration in a constructor took a new serial, the gap would be 2.
  EXPECT_EQ(first.GetUndoableSerial() + 1, second.GetUndoableSerial());
  EXPECT_TRUE(Undoable::IsLiveObject(&second, second.GetUndoableSerial()));
  CartesianGridRenderAttribute grid;
  EXPECT_TRUE(grid.IsAliveUndoable());
  EXPECT_TRUE(Undoable::IsLiveObject(&grid, grid.GetUndoableSerial()));
}

TEST_F(GridAttributeTest, BodeSavesGainInDecibelsAndKeepsItWithoutItsBlock) {
  BodeDisplayTypeAttribute bode;
  io::CBlock parent(L"Parent");
  bode.DoDataExchange(parent, false);
  io::CBlock saved = Sub(parent, L"BodeDisplayTypeAttribute");
  EXPECT_EQ((std::vector<std::wstring>{L"ShowGainInDB"}), ItemNames(saved));
  bool inDB = false;
  io::DoDataExchange(saved, true, L"ShowGainInDB", inDB);
  EXPECT_TRUE(inDB);

  BodeDisplayTypeAttribute linear;
  // False is the opposite of the default, so finding it after a read without the block shows that
  // the value was kept and not reset to true.
  linear.SetShowGainInDB(false);
  io::CBlock empty(L"Parent");
  EXPECT_EQ(io::kReadNotFound, linear.DoDataExchange(empty, true));
  EXPECT_FALSE(linear.GetShowGainInDB());
  EXPECT_FALSE(linear.IsViewAttribute());
}

}  // namespace
