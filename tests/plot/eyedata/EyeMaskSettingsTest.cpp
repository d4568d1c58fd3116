// The eye mask: its definition's block, script arguments and "*.mask" files, the mask setting
// with its offsets, the dataset owner of the point editor, and the eye plots' stock sources.
#include <clocale>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "AttributeTestFixture.h"
#include "RecordingSourceVisitors.h"
#include "attributes/CEyeMaskDatasetOwner.h"
#include "eyedata/EyeDiagramCompositePMFDataSource.h"
#include "eyedata/EyeHistogramDataSource.h"
#include "eyedata/EyeMaskDataSource.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxcore/records/LongFileName.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/EyeMaskAttribute.h"
#include "plot/EyeMaskDefinition.h"
#include "plot/EyeMaskFile.h"
#include "support/CommaLocale.h"
#include "support/TempDir.h"

namespace {

using Points = std::vector<EyeMaskDefinition::MaskPoint>;

// Fixture whose helpers turn a definition into the blocks the tests need. A definition saves
// itself as a nested block inside a parent, so a test either unwraps that block to look at its
// items, or wraps an edited one again before handing it to the reader, which starts from the
// parent too.
class EyeMaskSettingsTest : public AttributeTest {
 protected:
  // Each field differs from its default (limits 1 and 0, limits hidden, nanoseconds, volts, no
  // points), so a field lost on the way through a block, script arguments or a file shows up. The
  // last point has 15 significant digits, which a writer that rounds would not bring back equal.
  static EyeMaskDefinition Sample() {
    EyeMaskDefinition mask;
    mask.SetShowLimits(true);
    mask.SetLimits(0.875, 0.0625);
    mask.SetUnits(Units::kPicosecond, Units::kMillivolt);
    mask.SetMaskPoints({{1.25e-10, 0.1}, {2e-10, 0.7}, {3.12345678901234e-10, -0.5}});
    return mask;
  }
  // The mask is a non-const reference because DoDataExchange serves both directions; `false` makes
  // it save.
  static io::CBlock Own(EyeMaskDefinition& mask) {
    io::CBlock parent(L"Parent");
    mask.DoDataExchange(parent, false);
    return Sub(parent, L"EyeMaskDefinition");
  }
  // A definition block whose "MaskPoints" item holds `values` (the count, then the points).
  static io::CBlock WithPoints(EyeMaskDefinition mask,
                               const std::vector<io::CBlock_value>& values) {
    // The definition comes in by value, so the caller's object is not involved in the save.
    io::CBlock own = Own(mask);
    io::CBlock edited(own.GetName());
    // Copies the other items as they were saved, so the points item is the one difference from a
    // normal block and a failed read can be blamed on it.
    for (const auto& item : own)
      if (item->GetName() != AString(L"MaskPoints")) edited.Add(item->Clone());
    io::CBlockFuncPtr points(L"MaskPoints");
    // The values go in as given, each with its own type and without a computed count. That is what
    // lets a case claim 3 points over two pairs, or store text where a number belongs.
    for (const io::CBlock_value& v : values) *points << v;
    edited << points;
    io::CBlock parent(L"Parent");
    parent << edited;
    return parent;
  }
};

// --- EyeMaskDefinition

TEST_F(EyeMaskSettingsTest, DefaultDefinitionSavesLimitsUnitsAndNoPoints) {
  EyeMaskDefinition mask;
  io::CBlock own = Own(mask);
  // The comparison covers the order of the items as well as their names.
  EXPECT_EQ((std::vector<std::wstring>{L"UpperLimit", L"LowerLimit", L"ShowLimits", L"XUnits",
                                       L"YUnits", L"MaskPoints"}),
            ItemNames(own));
  // Each variable starts at a value other than the expected one (0 for 1, 1 for 0, true for
  // false), so an exchange that reports success without storing anything still fails the test.
  double upper = 0, lower = 1;
  bool show = true;
  AString xUnits, yUnits;
  EXPECT_EQ(0, io::DoDataExchange(own, true, L"UpperLimit", upper));
  EXPECT_EQ(0, io::DoDataExchange(own, true, L"LowerLimit", lower));
  EXPECT_EQ(0, io::DoDataExchange(own, true, L"ShowLimits", show));
  EXPECT_EQ(0, io::DoDataExchange(own, true, L"XUnits", xUnits));
  EXPECT_EQ(0, io::DoDataExchange(own, true, L"YUnits", yUnits));
  EXPECT_EQ(1.0, upper);
  EXPECT_EQ(0.0, lower);
  EXPECT_FALSE(show);
  // Units are saved as text, so they are converted back to unit types before they are compared.
  EXPECT_EQ(Units::kNanosecond, Units::GetFullUnitType(xUnits, Units::kNumberType));
  EXPECT_EQ(Units::kVolt, Units::GetFullUnitType(yUnits, Units::kNumberType));
  io::CBlockFuncPtr points(L"MaskPoints");
  own >> points;
  ASSERT_TRUE(own.Found());
  // An empty polygon still writes its item, holding the count 0 and nothing else. Without the item
  // a reader could not tell "no points" from "not saved".
  ASSERT_EQ(1u, points->Size());
  // Starts at -1 so that a count that was not read cannot pass for 0.
  int count = -1;
  *points >> count;
  EXPECT_EQ(0, count);
}

TEST_F(EyeMaskSettingsTest, DefinitionReadsBackAndAMissingBlockChangesNothing) {
  EyeMaskDefinition sample = Sample();
  io::CBlock parent(L"Parent");
  sample.DoDataExchange(parent, false);
  EyeMaskDefinition read;
  EXPECT_EQ(0, read.DoDataExchange(parent, true));
  EXPECT_EQ(sample.GetMaskPoints(), read.GetMaskPoints());
  EXPECT_EQ(Units::kPicosecond, read.GetXUnits());
  EXPECT_EQ(Units::kMillivolt, read.GetYUnits());
  EXPECT_TRUE(read.GetShowLimits());
  EXPECT_EQ(0.875, read.GetUpperLimit());

  // A parent without the definition's block reports kReadNotFound and leaves the earlier points in
  // place, rather than resetting them to the default of none.
  io::CBlock empty(L"Parent");
  EXPECT_EQ(io::kReadNotFound, read.DoDataExchange(empty, true));
  EXPECT_EQ(sample.GetMaskPoints(), read.GetMaskPoints());

  std::unique_ptr<MUndoableObject> clone(sample.Clone());
  EyeMaskDefinition assigned;
  // Assign takes the base type, so what it is given is known only at run time. A definition's
  // points are copied; the EyeMaskAttribute passed below is another kind of object and leaves the
  // target as it was.
  assigned.Assign(clone.get());
  EXPECT_EQ(sample.GetMaskPoints(), assigned.GetMaskPoints());
  EyeMaskAttribute notADefinition;
  assigned.Assign(&notADefinition);
  EXPECT_EQ(sample.GetMaskPoints(), assigned.GetMaskPoints());
}

// A damaged "MaskPoints" item neither asks for memory it does not hold nor drops the polygon:
// the points are those the item holds that the views can place (finite, within single
// precision), and the count follows them. The first damage is said once, with the message
// naming the count read and the count taken, or the value dropped.
TEST_F(EyeMaskSettingsTest, DamagedMaskPointsAreRepairedToThePlaceablePointsHeldWithAMessage) {
  using V = io::CBlock_value;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::vector<V> item;
    Points points;
    const wchar_t* read;   // the message's value read; null when nothing is said
    const wchar_t* taken;  // and the value taken
  };
  // One message covers the whole item, and a wrong count goes first. With count 3 over the values
  // 1 to 5, two pairs are whole, so the message says 3 and 2 and the odd 5 is not mentioned. With
  // count 2 over the same values the count is right, so the message names the 5, with a dash for
  // "nothing taken". The count is judged by type as well: 2.0 is reported although it equals the 2
  // taken.
  const Case cases[] = {
      {{V(2'000'000'000L), V(1.0), V(2.0), V(3.0), V(4.0)}, {{1, 2}, {3, 4}}, L"2000000000", L"2"},
      // Past any int: the same repair, not the loss of the whole eye block.
      {{V(2'147'483'648L), V(1.0), V(2.0), V(3.0), V(4.0)}, {{1, 2}, {3, 4}}, L"2147483648", L"2"},
      {{V(4'294'967'296L), V(1.0), V(2.0)}, {{1, 2}}, L"4294967296", L"1"},
      {{V(-1L)}, {}, L"-1", L"0"},
      {{V(3L), V(1.0), V(2.0), V(3.0), V(4.0), V(5.0)}, {{1, 2}, {3, 4}}, L"3", L"2"},
      // A count that is no whole number, or none at all.
      {{V(nan)}, {}, L"nan", L"0"},
      {{V(1e-320), V(1.0), V(2.0)}, {{1, 2}}, L"1e-320", L"1"},
      {{V(2.0), V(1.0), V(2.0), V(3.0), V(4.0)}, {{1, 2}, {3, 4}}, L"2", L"2"},
      {{}, {}, L"-", L"0"},
      // A value without its pair is dropped.
      {{V(2L), V(1.0), V(2.0), V(3.0), V(4.0), V(5.0)}, {{1, 2}, {3, 4}}, L"5", L"-"},
      // A point the views cannot place is dropped; the count of the rest is taken.
      {{V(3L), V(1.0), V(nan), V(3.0), V(4.0), V(5.0), V(inf)}, {{3, 4}}, L"nan", L"-"},
      {{V(2L), V(1e308), V(2.0), V(3.0), V(4.0)}, {{3, 4}}, L"1e+308", L"-"},
      {{V(2L), V(1.0), V(-4e38), V(3.0), V(4.0)}, {{3, 4}}, L"-4e+38", L"-"},
      {{V(2L), V(1.0), V(2.0), V(3.0), V(L"4")}, {{1, 2}}, L"4", L"-"},
      {{V(3L), V(1.0), V(2.0), V(3.0), V(-inf)}, {{1, 2}}, L"3", L"1"},
      // Points at the edges of what is placed are kept.
      {{V(2L), V(3e38), V(-3e38), V(1e-320), V(0.0)},
       {{3e38, -3e38}, {1e-320, 0}},
       nullptr,
       nullptr},
      {{V(0L)}, {}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // The label is the index of the case, found by pointer distance; this works only because `c`
    // is a reference into the array and not a copy.
    const std::string label = std::to_string(&c - cases);
    // Starts from a filled definition, so cases that expect no points also prove that the old
    // polygon is replaced and not kept.
    EyeMaskDefinition read = Sample();
    io::CBlock parent = WithPoints(EyeMaskDefinition(), c.item);
    // Posted messages pile up over the cases, so each one compares against the number before its
    // own read.
    const std::size_t posted = PostedIDs().size();
    // A repaired item is still reported as kReadNotTaken, although the repaired points are stored.
    // A caller that treats this code as "nothing changed" would be wrong here.
    EXPECT_EQ(c.read ? io::kReadNotTaken : io::kReadOK, read.DoDataExchange(parent, true)) << label;
    EXPECT_EQ(c.points, read.GetMaskPoints()) << label;
    const std::vector<int> ids = PostedIDs();
    if (c.read == nullptr) {
      EXPECT_EQ(ids.size(), posted) << label;
      continue;
    }
    // Must be an ASSERT: with no message posted, the lines below would look at an empty list or at
    // the message of an earlier case.
    ASSERT_EQ(ids.size(), posted + 1) << label;
    EXPECT_EQ(ids.back(), 45181) << label;
    EXPECT_EQ(GetRecordingMessageManager().GetLastMessage()->GetArgs(),
              (std::vector<AString>{L"MaskPoints", c.read, c.taken}))
        << label;
    // The definition saved reads back as it stands, with nothing said.
    io::CBlock again(L"Parent");
    // Saving after a repair writes a count that matches the points, so the second read returns
    // kReadOK and the message total stays at one more than before the case.
    read.DoDataExchange(again, false);
    EyeMaskDefinition reread;
    EXPECT_EQ(io::kReadOK, reread.DoDataExchange(again, true)) << label;
    EXPECT_EQ(c.points, reread.GetMaskPoints()) << label;
    EXPECT_EQ(PostedIDs().size(), posted + 1) << label;
  }
}

TEST_F(EyeMaskSettingsTest, ScriptArgumentsCarryTheSixFieldsInOrder) {
  ScriptArgInfo args;
  Sample().GetScriptArgInfo(args);
  ASSERT_EQ(6u, args.GetNumElements());
  const wchar_t* names[] = {L"ShowLimits", L"UpperLimit", L"LowerLimit",
                            L"XUnits",     L"YUnits",     L"MaskPoints"};
  // The position matters as well as the name, because the check below fetches the X unit by index
  // 3.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(AString(names[i]), args.GetElement(i)->GetName());
  AString xText;
  EXPECT_TRUE(args.GetElement(3)->GetData(xText));
  // The unit travels as its short text, "ps" for picoseconds, and reading turns it back into the
  // unit type.
  EXPECT_EQ(AString(L"ps"), xText);

  EyeMaskDefinition read;
  EXPECT_TRUE(read.ReadFromScriptArgInfo(args));
  EXPECT_EQ(Sample().GetMaskPoints(), read.GetMaskPoints());
  EXPECT_EQ(Units::kPicosecond, read.GetXUnits());
  EXPECT_EQ(0.0625, read.GetLowerLimit());

  ScriptArgInfo seven;
  // Unlike the block's item, the script list has no leading count: 1 is already the first x. Seven
  // values make the pairs (1,2), (3,4) and (5,6); the 7 has no partner and is dropped, and the
  // read still succeeds.
  seven.AddElement(ScriptArgInfo(std::vector<double>{1, 2, 3, 4, 5, 6, 7}, L"MaskPoints"));
  EXPECT_TRUE(read.ReadFromScriptArgInfo(seven));
  EXPECT_EQ((Points{{1, 2}, {3, 4}, {5, 6}}), read.GetMaskPoints());

  ScriptArgInfo none;
  // ShowMask is not one of the definition's six names, so nothing is recognised, the result is
  // false and the points of the previous read stay.
  none.AddElement(ScriptArgInfo(true, L"ShowMask"));
  EXPECT_FALSE(read.ReadFromScriptArgInfo(none));
  EXPECT_EQ((Points{{1, 2}, {3, 4}, {5, 6}}), read.GetMaskPoints());
  // The upper limit still comes from the first read: the list holding only points did not reset
  // the fields it left out.
  EXPECT_EQ(0.875, read.GetUpperLimit());
}

// --- "*.mask" files

TEST_F(EyeMaskSettingsTest, MaskFileNestsTheDefinitionAndReadsBackEqualInAnyLocale) {
  TempDir dir("eyemask");
  const LongFileName file(AString::FromUtf8((dir.Path() / "a.mask").string()));
  const EyeMaskDefinition sample = Sample();
  ASSERT_TRUE(EyeMaskFile::Export(sample, file));
  std::ifstream in(dir.Path() / "a.mask");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(EyeMaskFile::ToText(sample), text);
  // The outer block has no name until Read fills it in. The file holds a block named
  // EyeMaskDefinition whose single item is the definition's own block of the same name, so the
  // name appears at two levels.
  io::CBlock outer;
  ASSERT_EQ(0, io::CBlockText::Read(text, outer));
  EXPECT_EQ(AString(L"EyeMaskDefinition"), outer.GetName());
  EXPECT_EQ(std::vector<std::wstring>{L"EyeMaskDefinition"}, ItemNames(outer));

  // Copied into a string because the pointer setlocale returns may be overwritten by the next
  // setlocale call, and the name is needed to restore the locale.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // Import and Export both run under a locale with a decimal comma. Number code that follows the
  // locale would stop at the point in 0.875 or write a comma instead.
  const bool comma = SwitchToCommaLocale();
  EyeMaskDefinition read;
  EXPECT_EQ(0, EyeMaskFile::Import(read, file));
  TempDir dir2("eyemask");
  const LongFileName again(AString::FromUtf8((dir2.Path() / "b.mask").string()));
  EXPECT_TRUE(EyeMaskFile::Export(read, again));
  // Restored before the remaining checks, so the later comparison text is made under the original
  // locale and later tests do not inherit the comma. The checks in between are EXPECTs, which do
  // not leave the function early.
  std::setlocale(LC_ALL, saved.c_str());
  // Without a comma locale on the machine the round trip would prove nothing, so the test fails
  // instead of passing quietly.
  EXPECT_TRUE(comma) << "no comma locale to test with";
  EXPECT_EQ(sample.GetMaskPoints(), read.GetMaskPoints());
  EXPECT_EQ(text, EyeMaskFile::ToText(read));
  EXPECT_TRUE(PostedIDs().empty());
}

TEST_F(EyeMaskSettingsTest, AFailedImportOrExportChangesNothingAndSaysSo) {
  TempDir dir("eyemask");
  EyeMaskDefinition mask = Sample();
  const std::string good = EyeMaskFile::ToText(mask);
  EyeMaskDefinition other;
  // Points unlike those of `mask`, so that if the last damaged file were taken even in part, the
  // comparison with Sample() would show it.
  other.SetMaskPoints({{9, 9}, {8, 8}, {7, 7}});
  const std::string otherText = EyeMaskFile::ToText(other);
  // Four kinds of damage: no text, a file cut in half, a valid first line followed by junk, and a
  // well-formed file with a false count. The last is made by cutting at "u32 3", the count of the
  // three points, and resuming 5 characters later, which is the length of that text.
  const std::string damaged[] = {"", good.substr(0, good.size() / 2), "KXBT/1\nnot a block\n",
                                 // A good file whose point count claims more than it holds.
                                 otherText.substr(0, otherText.find("u32 3")) + "u32 2000000000" +
                                     otherText.substr(otherText.find("u32 3") + 5)};
  int n = 0;
  for (const std::string& text : damaged) {
    const auto path = dir.Path() / ("d" + std::to_string(n++) + ".mask");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Import opens the file.
    std::ofstream(path) << text;
    // A file is stricter than a block: the overstated count that a block read repairs and keeps
    // makes the import fail here, and the mask stays as it was.
    EXPECT_NE(0, EyeMaskFile::Import(mask, LongFileName(AString::FromUtf8(path.string()))));
    EXPECT_EQ(Sample().GetMaskPoints(), mask.GetMaskPoints()) << text;
  }
  EXPECT_NE(0, EyeMaskFile::FromText(mask, "KXBT/1\n"));
  EXPECT_EQ(Sample().GetMaskPoints(), mask.GetMaskPoints());
  EXPECT_EQ(io::kReadFailed,
            EyeMaskFile::Import(
                mask, LongFileName(AString::FromUtf8((dir.Path() / "missing.mask").string()))));
  // Export does not create the folders of its path, so it returns false here.
  EXPECT_FALSE(EyeMaskFile::Export(
      mask, LongFileName(AString::FromUtf8((dir.Path() / "no" / "such" / "x.mask").string()))));
  const std::vector<int> posted = PostedIDs();
  // 45120 must appear exactly once over all the failures above, while EXPECT_LE with 2 first asks
  // for at least two of 45121.
  EXPECT_EQ(1, std::count(posted.begin(), posted.end(), 45120));
  EXPECT_LE(2, std::count(posted.begin(), posted.end(), 45121));
  EXPECT_EQ(Sample().GetMaskPoints(), mask.GetMaskPoints());
}

// --- EyeMaskAttribute

TEST_F(EyeMaskSettingsTest, MaskXOffsetReadInVoltsBecomesZeroSeconds) {
  EyeMaskAttribute saved;
  // The setter accepts volts for the X offset; the unit is judged when the block is read and by
  // IsValid.
  saved.SetXOffset(Value(0.25, Units::kVolt));
  io::CBlock parent(L"Parent");
  saved.Write(parent);
  EXPECT_EQ((std::vector<std::wstring>{L"EyeMaskDefinition", L"ShowMask", L"MaskTransparency",
                                       L"MaskFillColor", L"MaskOutlineColor", L"MaskXOffset",
                                       L"MaskYOffset"}),
            ItemNames(Sub(parent, L"EyeMaskAttribute")));
  EyeMaskAttribute read;
  // The read reports kReadNotTaken, posts 45153 and stores 0 seconds in place of 0.25 V; it does
  // not keep the number 0.25 under a time unit.
  EXPECT_EQ(io::kReadNotTaken, read.DoDataExchange(parent, true));
  EXPECT_EQ(Units::kSecond, read.GetXOffset().GetUnits());
  EXPECT_EQ(0.0, read.GetXOffset().GetValue());
  EXPECT_EQ(std::vector<int>{45153}, PostedIDs());

  EyeMaskAttribute def;
  io::CBlock defParent(L"Parent");
  def.Write(defParent);
  // Reads into the same object, which now holds seconds, so finding nanoseconds proves that the
  // default offset was read and not just left from construction.
  EXPECT_EQ(0, read.DoDataExchange(defParent, true));
  EXPECT_EQ(Units::kNanosecond, read.GetXOffset().GetUnits());
  EXPECT_EQ(Units::kMillivolt, read.GetYOffset().GetUnits());
}

TEST_F(EyeMaskSettingsTest, MaskIsValidWithATimeOrZeroXOffsetAndFiniteOffsets) {
  struct Case {
    Value x;
    Value y;
    float transparency;
    bool valid;
    bool posted;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Zero is allowed in any unit, since no offset means the same in volts as in seconds, but 0.001
  // V cannot be placed on a time axis and is refused with a message. Infinite offsets are refused
  // without one. A transparency of 1.0 is the upper edge and still valid.
  const Case cases[] = {
      {Value(1e-9, Units::kNanosecond), Value(0.1, Units::kVolt), 0.4f, true, false},
      {Value(0.0, Units::kVolt), Value(0.1, Units::kVolt), 1.0f, true, false},
      {Value(1e-3, Units::kVolt), Value(0.0, Units::kVolt), 0.4f, false, true},
      {Value(inf, Units::kSecond), Value(0.0, Units::kVolt), 0.4f, false, false},
      {Value(0.0, Units::kSecond), Value(inf, Units::kVolt), 0.4f, false, false},
  };
  for (const Case& c : cases) {
    EyeMaskAttribute mask;
    mask.SetXOffset(c.x);
    mask.SetYOffset(c.y);
    mask.SetMaskTransparency(c.transparency);
    const std::size_t before = PostedIDs().size();
    EXPECT_EQ(c.valid, mask.IsValid()) << c.x.GetValueText().ToUtf8();
    EXPECT_EQ(c.posted ? before + 1 : before, PostedIDs().size());
  }
  EXPECT_EQ(std::vector<int>{45153}, PostedIDs());
  // A transparency outside its range is never stored.
  EyeMaskAttribute mask;
  // The setter refuses 1.5 and -0.1 by returning false and keeps the default 0.4, so the mask
  // stays valid afterwards.
  EXPECT_FALSE(mask.SetMaskTransparency(1.5));
  EXPECT_FALSE(mask.SetMaskTransparency(-0.1));
  EXPECT_EQ(0.4f, mask.GetMaskTransparency());
  EXPECT_TRUE(mask.IsValid());
}

TEST_F(EyeMaskSettingsTest, DatasetOwnerWantsThreePointsAndNamesTheColumns) {
  CEyeMaskDatasetOwner owner(L"ns", L"Time[ns]", L"V", L"Voltage[V]");
  // Two values in either column are enough to refuse the data, so both orders are tried; three is
  // the least that makes a polygon.
  EXPECT_FALSE(owner.CheckColumns({1, 2}, {1, 2, 3}));
  EXPECT_FALSE(owner.CheckColumns({1, 2, 3}, {1, 2}));
  EXPECT_TRUE(owner.CheckColumns({1, 2, 3}, {1, 2, 3}));
  EXPECT_FALSE(owner.CheckNumPoints(2));
  EXPECT_TRUE(owner.CheckNumPoints(3));
  EXPECT_EQ(AString(L"ns"), owner.GetXUnitText());
  EXPECT_EQ(AString(L"V"), owner.GetYUnitText());
  // The leftover entry shows that GetColumnTitles replaces the list instead of appending to it.
  std::vector<AString> titles{L"stale"};
  owner.GetColumnTitles(titles);
  EXPECT_EQ((std::vector<AString>{L"Time[ns]", L"Voltage[V]"}), titles);
  EXPECT_TRUE(owner.AllowsEdit());
  EXPECT_TRUE(owner.ShowsUnits());
  EXPECT_EQ(nullptr, owner.GetDataset());
}

// --- The eye plots' stock sources

TEST_F(EyeMaskSettingsTest, EyeSourcesAnswerTheirSlotsAndAreOtherSourcesToGeneralVisitors) {
  EyeDiagramCompositePMFDataSource composite(1);
  EyeDiagramPMFDataSource pmf(2);
  EyeHistogramDataSource histogram(3);
  EyeMaskDataSource mask(4);
  // Held by base pointer so that the calls below reach each source through virtual dispatch, as a
  // plot that does not know the concrete type would.
  BaseEyeDiagramDataSource* all[] = {&composite, &pmf, &histogram, &mask};
  RecordingEyeSourceVisitor eye;
  RecordingSourceVisitor plain;
  for (BaseEyeDiagramDataSource* source : all) {
    source->AcceptEye(eye);
    source->Accept(plain);
  }
  // The slots come out in the order of the array, one for each source, so a source that answered
  // for another's slot would break the sequence.
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), eye.slots);
  // To a general visitor the statistical eye is a curve, the stock sources are other sources.
  EXPECT_EQ((std::vector<const IPlotDataSource*>{&composite, &histogram, &mask}), plain.others);
  EXPECT_EQ(1u, plain.curves.size());
  EXPECT_EQ(AString(L"CompositePMF"), composite.GetName());
  EXPECT_EQ(AString(L"Unnamed"), histogram.GetName());
  EXPECT_EQ(AString(L"Unnamed"), mask.GetName());
}

TEST_F(EyeMaskSettingsTest, EyeSourceBlocks) {
  EyeDiagramCompositePMFDataSource composite(7);
  io::CBlock compositeBlock(L"Item");
  composite.Write(compositeBlock);
  EXPECT_EQ(std::vector<std::wstring>{L"EyeDiagramCompositePMFDataSource"},
            ItemNames(compositeBlock));
  EXPECT_EQ(std::vector<std::wstring>{L"SrcID"},
            ItemNames(Sub(compositeBlock, L"EyeDiagramCompositePMFDataSource")));
  EyeDiagramCompositePMFDataSource other(9);
  // The composite source writes its ID but does not take it back: reading a block saved with 7
  // succeeds and the reader keeps 9. The histogram below does adopt the saved ID, going from 6 to
  // 5.
  EXPECT_EQ(0, other.Read(compositeBlock));
  EXPECT_EQ(9, other.GetID());

  EyeHistogramDataSource histogram(5);
  histogram.SetName(L"H");
  io::CBlock histogramBlock(L"Item");
  histogram.Write(histogramBlock);
  EXPECT_EQ((std::vector<std::wstring>{L"SourceID", L"SourceName"}),
            ItemNames(Sub(histogramBlock, L"EyeHistogramDataSource")));
  EyeHistogramDataSource histogramRead(6);
  EXPECT_EQ(0, histogramRead.Read(histogramBlock));
  EXPECT_EQ(5, histogramRead.GetID());
  EXPECT_EQ(AString(L"H"), histogramRead.GetName());

  EyeMaskDataSource mask(8);
  io::CBlock maskBlock(L"Item");
  mask.Write(maskBlock);
  EXPECT_EQ((std::vector<std::wstring>{L"SourceID", L"SourceName"}),
            ItemNames(Sub(maskBlock, L"EyeMaskDataSource")));

  // A block of another kind is missing to each of them.
  EyeDiagramCompositePMFDataSource c(1);
  EyeHistogramDataSource h(2);
  EyeMaskDataSource m(3);
  // Each source looks for a block named after its own class, so the crossed pairs report
  // kReadNotFound, and the IDs and name given at construction survive.
  EXPECT_EQ(io::kReadNotFound, c.Read(maskBlock));
  EXPECT_EQ(io::kReadNotFound, h.Read(compositeBlock));
  EXPECT_EQ(io::kReadNotFound, m.Read(histogramBlock));
  EXPECT_EQ(1, c.GetID());
  EXPECT_EQ(2, h.GetID());
  EXPECT_EQ(3, m.GetID());
  EXPECT_EQ(AString(L"Unnamed"), m.GetName());
}

}  // namespace
