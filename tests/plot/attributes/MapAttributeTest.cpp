// The map attribute: named options with names compared without case, kept once set, replaced
// as a whole when a fresh attribute is stored, and saved as function items of named values.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AttributeTestFixture.h"
#include "attributes/MapAttribute.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeStore.h"

namespace {

// The fixture adds the saving half of a round trip; a test then reads the returned parent into a
// second attribute. The map is taken by non-const reference because DoDataExchange serves both
// directions and may change its object.
class MapAttributeTest : public AttributeTest {
 protected:
  // The parent holding the saved attribute, through the text format.
  static io::CBlock SavedParent(MapAttribute& map) {
    io::CBlock parent(L"Parent");
    EXPECT_EQ(0, map.DoDataExchange(parent, false));
    return ThroughText(parent);
  }
};

// The pointer is created with the name to look for, the extraction fills it, and Found tells
// whether the block had such an item. EXPECT is used because ASSERT returns from the function
// without a value, which does not compile in one that returns something.
io::CBlockFuncPtr BlockFunction(const io::CBlock& block, const wchar_t* name) {
  io::CBlockFuncPtr func(name);
  block >> func;
  EXPECT_TRUE(block.Found()) << AString(name).ToUtf8();
  return func;
}

TEST_F(MapAttributeTest, NamesAreComparedWithoutCaseAndKeepTheirFirstValue) {
  MapAttribute map;
  map.SetIntValue(L"Bode.SubPlot", 2);
  int value = -1;
  EXPECT_TRUE(map.GetIntValue(L"bode.subplot", value));
  EXPECT_EQ(2, value);
  // A second set under another spelling is the same name and is ignored, so the value stays 2 and
  // not 5. To change an option, a caller has to store a fresh attribute.
  map.SetIntValue(L"BODE.SUBPLOT", 5);
  EXPECT_TRUE(map.GetIntValue(L"bode.subplot", value));
  EXPECT_EQ(2, value);
  // Reset so that a failed lookup can be seen to leave the output untouched, which lets callers
  // preset their default.
  value = -1;
  EXPECT_FALSE(map.GetIntValue(L"eye.subplot", value));
  EXPECT_EQ(-1, value);

  map.SetBoolValue(L"flag", true);
  map.SetIdValue(L"stacked.row", 41);
  bool flag = false;
  long id = 0;
  EXPECT_TRUE(map.GetBoolValue(L"FLAG", flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(map.GetIdValue(L"Stacked.Row", id));
  EXPECT_EQ(41, id);
  EXPECT_FALSE(map.GetIdValue(L"bode.subplot", id));  // the maps are apart
}

// Since setters never overwrite, merging the fresh attribute entry by entry would keep
// bode.subplot at 1. The expected 2 shows that the maps are replaced as a whole.
TEST_F(MapAttributeTest, AFreshAttributeStoredOverAnOldOneLeavesExactlyItsMaps) {
  PlotAttributeStore store;
  auto* old = new MapAttribute();
  old->SetIntValue(L"bode.subplot", 1);
  old->SetBoolValue(L"flag", true);
  old->SetIdValue(L"stacked.row", 3);
  ASSERT_TRUE(store.SetAttrib(old, 7));
  auto* fresh = new MapAttribute();
  fresh->SetIntValue(L"bode.subplot", 2);
  // Both attributes are handed over with new and not deleted here. After this call the test uses
  // the fresh pointer no more, as the store keeps the old object and takes over just the contents.
  ASSERT_TRUE(store.SetAttrib(fresh, 7));

  const MapAttribute* kept = nullptr;
  ASSERT_TRUE(store.GetAttrib(&kept, 7));
  // Same address, new contents: a pointer obtained earlier from the store still points at the
  // attribute in use.
  EXPECT_EQ(old, kept);
  int value = 0;
  EXPECT_TRUE(kept->GetIntValue(L"bode.subplot", value));
  EXPECT_EQ(2, value);
  bool flag = false;
  long id = 0;
  // The fresh attribute had no flag and no id, so the old entries must be gone rather than left
  // behind.
  EXPECT_FALSE(kept->GetBoolValue(L"flag", flag));
  EXPECT_FALSE(kept->GetIdValue(L"stacked.row", id));
}

TEST_F(MapAttributeTest, ItIsKeptAsADocumentAttribute) {
  MapAttribute map;
  EXPECT_FALSE(map.IsViewAttribute());
  ASSERT_NE(nullptr, MapAttribute::GetDefault());
  PlotAttributeManager manager;
  // The call names both view 3 and id 9. Because the attribute is not a view attribute, no store
  // is made for view 3, and it is found among the document attributes under 9.
  manager.SetAttrib(3, new MapAttribute(), 9);
  EXPECT_EQ(nullptr, manager.FindViewAttribStore(3));
  const MapAttribute* stored = nullptr;
  EXPECT_TRUE(manager.GetExplicitDocAttrib(&stored, 9));
}

TEST_F(MapAttributeTest, EmptyMapsSaveThreeEmptyFunctionItemsAndReadBackEmpty) {
  MapAttribute empty;
  io::CBlock parent = SavedParent(empty);
  io::CBlock saved = Sub(parent, L"MapAttribute");
  EXPECT_EQ((std::vector<std::wstring>{L"BoolMap", L"IntMap", L"IdMap"}), ItemNames(saved));
  // Empty maps are still written, since a map that is present but empty clears the reader's
  // entries, while a missing one keeps them and changes the result.
  for (const wchar_t* name : {L"BoolMap", L"IntMap", L"IdMap"}) {
    EXPECT_EQ(0u, BlockFunction(saved, name)->Size()) << AString(name).ToUtf8();
  }
  MapAttribute read;
  // An entry put in before the read shows that an empty IntMap replaces what was there and does
  // not merge with it.
  read.SetIntValue(L"old", 1);
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  int value = 0;
  EXPECT_FALSE(read.GetIntValue(L"old", value));
}

TEST_F(MapAttributeTest, EntriesAreSavedAsNamedValuesInKeyOrderAndReadBack) {
  MapAttribute map;
  // Set in the reverse of key order, so finding Alpha first below shows that items are sorted and
  // not written in the order of insertion. The saved name keeps its capital letter.
  map.SetIntValue(L"zeta", 3);
  map.SetIntValue(L"Alpha", -4);
  map.SetBoolValue(L"on", true);
  map.SetIdValue(L"row", 12);
  io::CBlock parent = SavedParent(map);
  io::CBlockFuncPtr ints = BlockFunction(Sub(parent, L"MapAttribute"), L"IntMap");
  ASSERT_EQ(2u, ints->Size());
  EXPECT_EQ(AString(L"Alpha"), ints->Item(0)->GetName());
  EXPECT_EQ(AString(L"zeta"), ints->Item(1)->GetName());

  MapAttribute read;
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  int value = 0;
  bool flag = false;
  long id = 0;
  EXPECT_TRUE(read.GetIntValue(L"alpha", value));
  EXPECT_EQ(-4, value);
  EXPECT_TRUE(read.GetBoolValue(L"on", flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(read.GetIdValue(L"row", id));
  EXPECT_EQ(12, id);
}

// A "MapAttribute" block with the given function items.
io::CBlock Parent(std::vector<io::CBlock_func> items) {
  io::CBlock block(L"MapAttribute");
  for (const io::CBlock_func& item : items) block << item;
  io::CBlock parent(L"Parent");
  parent << block;
  return parent;
}

TEST_F(MapAttributeTest, ArgumentsOfAnotherTypeAreSkippedWithResultOne) {
  io::CBlock_func bools(L"BoolMap");
  bools << io::CBlock_named_value(L"yes", io::CBlock_value(true));
  // A number in the bool map is passed over without ending the read: the entries around it are
  // still looked at, and the result becomes 1.
  bools << io::CBlock_named_value(L"number", io::CBlock_value(7));
  bools << io::CBlock_named_value(L"YES", io::CBlock_value(false));  // the first name wins
  MapAttribute read;
  // The other two maps are given as empty items, because leaving them out would add to the result
  // and hide the 1 that is tested.
  io::CBlock parent = Parent({bools, io::CBlock_func(L"IntMap"), io::CBlock_func(L"IdMap")});
  EXPECT_EQ(1, read.DoDataExchange(parent, true));
  bool flag = false;
  EXPECT_TRUE(read.GetBoolValue(L"yes", flag));
  EXPECT_TRUE(flag);
  EXPECT_FALSE(read.GetBoolValue(L"number", flag));
}

TEST_F(MapAttributeTest, ADamagedNumberKeepsItsNameAsZeroOrNoIdWithAMessage) {
  struct Case {
    const wchar_t* map;
    io::CBlock_value saved;
    long kept;            // the value read back
    const wchar_t* read;  // the value the message shows; null when none is posted
  };
  // 2147483647 is the largest 32-bit int, so one more is damage in IntMap but a proper id in
  // IdMap; this relies on long being wider than 32 bits. The fallback is 0 for an int and -1 for
  // an id. A saved id of -1 looks just like that fallback, and what tells them apart is that it
  // posts no message.
  const Case cases[] = {
      {.map = L"IntMap", .saved = io::CBlock_value(-1), .kept = -1, .read = nullptr},
      {.map = L"IntMap",
       .saved = io::CBlock_value(2147483647),
       .kept = 2147483647,
       .read = nullptr},
      {.map = L"IntMap", .saved = io::CBlock_value(2147483648L), .kept = 0, .read = L"2147483648"},
      {.map = L"IntMap", .saved = io::CBlock_value(std::nan("")), .kept = 0, .read = L"nan"},
      {.map = L"IntMap", .saved = io::CBlock_value(1e308), .kept = 0, .read = L"1e+308"},
      {.map = L"IdMap", .saved = io::CBlock_value(-1L), .kept = -1, .read = nullptr},
      {.map = L"IdMap",
       .saved = io::CBlock_value(2147483648L),
       .kept = 2147483648L,
       .read = nullptr},
      {.map = L"IdMap", .saved = io::CBlock_value(std::nan("")), .kept = -1, .read = L"nan"},
      {.map = L"IdMap", .saved = io::CBlock_value(1e308), .kept = -1, .read = L"1e+308"},
  };
  for (const Case& c : cases) {
    const std::string label =
        AString(c.map).ToUtf8() + " " + (c.read ? AString(c.read).ToUtf8() : "kept");
    io::CBlock_func damaged(c.map);
    damaged << io::CBlock_named_value(L"row", c.saved);
    // The map not under test is added empty, so that a result of 1 can come from the damaged entry
    // alone.
    io::CBlock_func other(AString(c.map) == L"IntMap" ? L"IdMap" : L"IntMap");
    MapAttribute read;
    GetRecordingMessageManager().Clear();
    io::CBlock parent = Parent({io::CBlock_func(L"BoolMap"), damaged, other});
    EXPECT_EQ(read.DoDataExchange(parent, true), c.read ? 1 : 0) << label;
    // 99 appears in no row, so a getter that returned true without writing would be noticed.
    long value = 99;
    int intValue = 99;
    if (AString(c.map) == L"IntMap") {
      ASSERT_TRUE(read.GetIntValue(L"row", intValue)) << label;
      value = intValue;
    } else {
      ASSERT_TRUE(read.GetIdValue(L"row", value)) << label;
    }
    EXPECT_EQ(value, c.kept) << label;
    // The entry saves back, so that the plot's file keeps its lines.
    io::CBlock again = SavedParent(read);
    EXPECT_EQ(BlockFunction(Sub(again, L"MapAttribute"), c.map)->Size(), 1u) << label;
    if (!c.read) {
      EXPECT_TRUE(GetRecordingMessageManager().GetMessageIDs().empty()) << label;
      continue;
    }
    ASSERT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45181}) << label;
    // The arguments are the entry's name, the value found and the value kept in its place.
    const std::vector<AString> args = GetRecordingMessageManager().GetLastMessage()->GetArgs();
    ASSERT_EQ(args.size(), 3u) << label;
    EXPECT_EQ(args[0], L"row");
    // Only the start of the text is compared, so further characters after the expected ones do not
    // matter.
    EXPECT_EQ(args[1].Find(c.read), 0) << label << " read as " << args[1].ToUtf8();
    EXPECT_EQ(args[2], AString::Format(L"%ld", c.kept)) << label;
  }
}

TEST_F(MapAttributeTest, AMissingMapKeepsItsEntriesAndAddsTwo) {
  MapAttribute read;
  read.SetIdValue(L"stacked.row", 5);
  read.SetIntValue(L"gone", 1);
  io::CBlock_func ints(L"IntMap");
  ints << io::CBlock_named_value(L"bode.subplot", io::CBlock_value(2));
  io::CBlock parent = Parent({io::CBlock_func(L"BoolMap"), ints});
  // The missing IdMap accounts for the whole 2. IntMap is present and therefore replaced, which is
  // why "gone" disappears while the id stays.
  EXPECT_EQ(2, read.DoDataExchange(parent, true));
  long id = 0;
  int value = 0;
  EXPECT_TRUE(read.GetIdValue(L"stacked.row", id));
  EXPECT_EQ(5, id);
  EXPECT_FALSE(read.GetIntValue(L"gone", value));
  EXPECT_TRUE(read.GetIntValue(L"bode.subplot", value));

  io::CBlock none(L"Parent");
  // Without any MapAttribute block the result is again 2, not 2 for each of the three maps, and
  // the entries stay.
  EXPECT_EQ(2, read.DoDataExchange(none, true));
  EXPECT_TRUE(read.GetIdValue(L"stacked.row", id));
}

}  // namespace
