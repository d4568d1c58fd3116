// Enum display schemes saved by name in the registry: the key layout, reading back, replacing,
// the schemes offered for an enum type, what a hand-edited key reads as, and names that would
// reach keys other than the scheme's own.
#include <gtest/gtest.h>

#include <clocale>
#include <list>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxface/registry/RegistryStore.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/EnumDisplaySchemeRegistry.h"
#include "plot/IPlotFactory.h"
#include "support/CommaLocale.h"
#include "support/TempDir.h"

namespace saved_enum_schemes_test {

// Stores enum display schemes as a registry tree and reads them back: one key per scheme below
// this path, one subkey per enum value, and the settings as named entries in that subkey. The
// fixture points the registry store at a temporary folder before a test runs. Tests then save
// through WriteSavedScheme, or write raw entries to imitate an edited registry, and collect the
// result with ReadAll. Some also look at the raw entries, which fixes the stored layout and not
// just the round trip.
const AString kSchemes = L"Report2D\\EnumDisplay\\Schemes";

class SavedEnumSchemesTest : public PlotModuleTest {
 protected:
  // m_folder is a member, so the temporary folder exists before SetUp runs and outlasts the test
  // body that stores keys in it.
  void SetUp() override {
    PlotModuleTest::SetUp();
    RegistryStore::SetFolder(m_folder.String());
    Factory().SetRegistryRoot(L"Software\\SchemeTest");
  }
  RegistryAccess& Access() { return GetEnumDisplayRegistryAccess(); }
  // Values 0 and 1 ("low", "high"), the second one's height as given.
  static SavedEnumDisplayScheme TwoValues(const AString& name, double height = 0.25) {
    EnumDisplayScheme scheme;
    // Value 0 gets a colour alone and value 1 the other settings, so what is left unset on each
    // shows which defaults are stored: value 0 is saved with a bus contribution of -1.
    scheme.SetColor(0, 0x00FF00);
    scheme.SetLineStyle(1, 3);
    scheme.SetRelativeLineHeight(1, height);
    scheme.SetBusContribution(1, 2);
    return SavedEnumDisplayScheme(name, scheme, {{0, L"low"}, {1, L"high"}});
  }
  std::list<SavedEnumDisplayScheme> ReadAll() {
    std::list<SavedEnumDisplayScheme> out;
    // Goes to the registry on each call and returns a new list, so a second call sees what was
    // written or deleted in between.
    ReadSavedSchemes(Access(), out);
    return out;
  }
  std::vector<AString> Names() {
    std::vector<AString> names;
    for (const SavedEnumDisplayScheme& s : ReadAll()) names.push_back(s.GetName());
    return names;
  }

  TempDir m_folder{"schemes"};
};

TEST_F(SavedEnumSchemesTest, WithoutTheSchemesKeyThereAreNone) {
  EXPECT_TRUE(ReadAll().empty());
  std::list<SavedEnumDisplayScheme> found;
  // The type has a value to match, so the empty result comes from the lack of saved schemes and
  // not from an empty type.
  postp::EnumTypeInfo type(L"Bit");
  type.AddEnumValue(0, L"a");
  FindSavedSchemesForEnumType(found, type);
  EXPECT_TRUE(found.empty());
}

TEST_F(SavedEnumSchemesTest, ASchemeIsStoredValueByValueAndReadsBack) {
  ASSERT_TRUE(WriteSavedScheme(Access(), TwoValues(L"Mine")));
  EXPECT_EQ(Access().GetSubkeyNames(0, kSchemes), std::vector<AString>{L"Mine"});
  EXPECT_EQ(Access().GetSubkeyNames(0, kSchemes + L"\\Mine"), (std::vector<AString>{L"0", L"1"}));
  // The last part of the path is the enum value written as a number, not its name or its position:
  // "high" is found under 1.
  const AString one = kSchemes + L"\\Mine\\1";
  EXPECT_EQ(Access().GetRegistryString(0, one, L"stringrep", L""), AString(L"high"));
  // The height is a string with six decimals, while line style, bus contribution and colour are
  // integers. The reader depends on these kinds, as the test with edited keys shows.
  EXPECT_EQ(Access().GetRegistryString(0, one, L"rellineht", L""), AString(L"0.250000"));
  // -9 is what comes back if the entry is missing. It cannot be mistaken for -1, which is a real
  // stored value for the bus contribution.
  EXPECT_EQ(Access().GetRegistryInt(0, one, L"linestyle", -9), 3);
  EXPECT_EQ(Access().GetRegistryInt(0, one, L"buscontrib", -9), 2);
  EXPECT_EQ(Access().GetRegistryInt(0, kSchemes + L"\\Mine\\0", L"buscontrib", -9), -1);
  EXPECT_EQ(Access().GetRegistryInt(0, kSchemes + L"\\Mine\\0", L"linecolor", -9), 0x00FF00);

  const std::list<SavedEnumDisplayScheme> read = ReadAll();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read.front().GetEnumValues(), (std::vector<int>{0, 1}));
  EXPECT_EQ(read.front().GetStringRepresentation(0), AString(L"low"));
  EXPECT_TRUE(read.front().GetScheme() == TwoValues(L"Mine").GetScheme());
}

TEST_F(SavedEnumSchemesTest, HeightsAreWrittenAndReadInTheCLocale) {
  // Copied into a string because the pointer from setlocale may be invalidated by the next call
  // that changes the locale.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const bool comma = SwitchToCommaLocale();
  WriteSavedScheme(Access(), TwoValues(L"Comma"));
  const AString text = Access().GetRegistryString(0, kSchemes + L"\\Comma\\1", L"rellineht", L"");
  const std::list<SavedEnumDisplayScheme> read = ReadAll();
  // Restored before the checks: the ASSERT below can leave the test early, and later tests would
  // then run in the comma locale.
  std::setlocale(LC_ALL, saved.c_str());
  // Without a comma locale the remaining checks would pass and prove nothing, so its absence
  // counts as a failure.
  EXPECT_TRUE(comma) << "no comma locale to test with";
  // Locale-bound formatting would give "0,250000" here, and C-locale parsing of that text would
  // stop at the comma and yield 0.
  EXPECT_EQ(text, AString(L"0.250000"));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read.front().GetScheme().GetRelativeLineHeight(1), 0.25);
}

TEST_F(SavedEnumSchemesTest, SavingUnderAnExistingNameReplacesTheWholeScheme) {
  SavedEnumDisplayScheme three = TwoValues(L"S");
  // The extra value 2 is what the second save has to remove. If saving merged into the existing
  // key, the scheme would read back with values 0, 1 and 2.
  three.SetStringRepresentation(2, L"third");
  three.GetSchemeForEdit().SetColor(2, 0x123456);
  WriteSavedScheme(Access(), three);
  WriteSavedScheme(Access(), TwoValues(L"S", 0.75));
  const std::list<SavedEnumDisplayScheme> read = ReadAll();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read.front().GetEnumValues(), (std::vector<int>{0, 1}));
  EXPECT_EQ(read.front().GetScheme().GetRelativeLineHeight(1), 0.75);
}

TEST_F(SavedEnumSchemesTest, SchemesAreOfferedForTypesWithTheSameValues) {
  WriteSavedScheme(Access(), TwoValues(L"Bits"));
  postp::EnumTypeInfo renamed(L"Flag");
  // Other names and the reverse order, but the same numbers 0 and 1 as the saved scheme: the match
  // rests on the set of values.
  renamed.AddEnumValue(1, L"on");
  renamed.AddEnumValue(0, L"off");
  std::list<SavedEnumDisplayScheme> found;
  FindSavedSchemesForEnumType(found, renamed);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().GetName(), AString(L"Bits"));
  postp::EnumTypeInfo shifted(L"Shifted");
  // Has as many values as the saved scheme and shares the 1 with it, so neither an equal count nor
  // an overlap is enough for a match.
  shifted.AddEnumValue(1, L"on");
  shifted.AddEnumValue(2, L"off");
  // Emptied so that the check below speaks for the second search alone.
  found.clear();
  FindSavedSchemesForEnumType(found, shifted);
  EXPECT_TRUE(found.empty());
}

TEST_F(SavedEnumSchemesTest, HandEditedKeysReadSafely) {
  // A scheme without values, a value key that is no number, a value without its settings,
  // settings out of range, and settings of the other kind: a height that is no number (or a
  // number with more after it) or an integer, a line style, bus contribution or colour as text.
  Access().GetRegistryKey(0, kSchemes + L"\\Empty", false);
  const AString bad = kSchemes + L"\\Edited";
  Access().WriteRegistryString(0, bad + L"\\x", L"stringrep", L"skipped");
  Access().WriteRegistryString(0, bad + L"\\4", L"stringrep", L"bare");
  // Each setting of value 5 has the right kind but lies out of range: style 12 reads as 0, height
  // 3 as 1.0 and bus contribution -5 as -1.
  Access().WriteRegistryInt(0, bad + L"\\5", L"linestyle", 12);
  Access().WriteRegistryString(0, bad + L"\\5", L"rellineht", L"3");
  Access().WriteRegistryInt(0, bad + L"\\5", L"buscontrib", -5);
  Access().WriteRegistryString(0, bad + L"\\6", L"rellineht", L"tall");
  Access().WriteRegistryString(0, bad + L"\\7", L"rellineht", L"0.75mm");
  // 1 would be an acceptable height if it were text. Stored as an integer it is refused for its
  // kind and the default 0.5 is used.
  Access().WriteRegistryInt(0, bad + L"\\8", L"rellineht", 1);
  Access().WriteRegistryString(0, bad + L"\\9", L"linestyle", L"Dot");
  Access().WriteRegistryString(0, bad + L"\\9", L"buscontrib", L"2");
  Access().WriteRegistryString(0, bad + L"\\9", L"linecolor", L"red");
  const std::list<SavedEnumDisplayScheme> read = ReadAll();
  // Of the two keys just one scheme comes back: a scheme without values is left out of the list.
  ASSERT_EQ(read.size(), 1u);
  const SavedEnumDisplayScheme& edited = read.front();
  // The subkey "x" is skipped because it is no number, whereas 4, which has nothing but a name, is
  // kept and takes the default settings.
  EXPECT_EQ(edited.GetEnumValues(), (std::vector<int>{4, 5, 6, 7, 8, 9}));
  const EnumDisplayScheme& scheme = edited.GetScheme();
  EXPECT_EQ(scheme.GetLineStyle(4), 0);
  EXPECT_EQ(scheme.GetRelativeLineHeight(4), 0.5);
  EXPECT_EQ(scheme.GetBusContribution(4), -1);
  EXPECT_EQ(scheme.GetColor(4), 0u);
  EXPECT_EQ(scheme.GetLineStyle(5), 0);
  // A number that is too large is brought to the nearest limit, 1.0; text that is not wholly a
  // number falls back to the default 0.5 instead.
  EXPECT_EQ(scheme.GetRelativeLineHeight(5), 1.0);
  EXPECT_EQ(scheme.GetBusContribution(5), -1);
  for (int value : {6, 7, 8}) EXPECT_EQ(scheme.GetRelativeLineHeight(value), 0.5) << value;
  EXPECT_EQ(scheme.GetLineStyle(9), 0);
  EXPECT_EQ(scheme.GetBusContribution(9), -1);
  EXPECT_EQ(scheme.GetColor(9), 0u);
  // Each setting brought into its range is said with message 45181 naming its key.
  const MessageManager& messages = GetRecordingMessageManager();
  // Holds the arguments of the 45181 messages in the order they were posted: key, stored text,
  // value used. Value 4 adds none, since a missing setting takes its default silently. For value 9
  // the colour comes first although it was written last, so the order follows the reader and not
  // the writes.
  std::vector<std::vector<AString>> said;
  for (std::size_t i = 0; i < messages.GetNumMessages(); ++i)
    if (messages.GetMessageIDs()[i] == 45181)
      said.push_back(messages.GetPostedMessage(i).GetArgs());
  EXPECT_EQ(said, (std::vector<std::vector<AString>>{{L"linestyle", L"12", L"0"},
                                                     {L"rellineht", L"3", L"1"},
                                                     {L"buscontrib", L"-5", L"-1"},
                                                     {L"rellineht", L"tall", L"0.5"},
                                                     {L"rellineht", L"0.75mm", L"0.5"},
                                                     {L"rellineht", L"1", L"0.5"},
                                                     {L"linecolor", L"red", L"0"},
                                                     {L"linestyle", L"Dot", L"0"},
                                                     {L"buscontrib", L"2", L"-1"}}));
}

TEST_F(SavedEnumSchemesTest, NamesThatReachOtherKeysAreRefused) {
  // "Keep" is also the target of the name "..\Keep" below, so it must still be there after the
  // refused writes and deletes.
  WriteSavedScheme(Access(), TwoValues(L"Keep"));
  WriteSavedScheme(Access(), TwoValues(L"Also"));
  // 260 characters is more than the 255 that a Windows registry key name can have.
  const AString tooLong(std::wstring(260, L'n').c_str());
  for (const AString& name : {AString(L""), AString(L"a\\b"), AString(L"..\\Keep"), AString(L"a/b"),
                              AString(L"."), AString(L".."), AString(L"tab\there"), tooLong}) {
    // The check, the save and the delete must agree on each name. If delete alone let one through,
    // it could remove a key that is not the scheme's own.
    EXPECT_FALSE(IsValidSavedSchemeName(name)) << name.ToUtf8();
    EXPECT_FALSE(WriteSavedScheme(Access(), TwoValues(name))) << name.ToUtf8();
    EXPECT_FALSE(DeleteSavedScheme(Access(), name)) << name.ToUtf8();
  }
  // The registry enumerates subkeys by name, without regard to case.
  EXPECT_EQ(Names(), (std::vector<AString>{L"Also", L"Keep"}));
  EXPECT_TRUE(Access().GetSubkeyNames(0, L"Report2D\\EnumDisplay\\a").empty());
  EXPECT_TRUE(DeleteSavedScheme(Access(), L"Keep"));
  EXPECT_EQ(Names(), std::vector<AString>{L"Also"});
  // The second delete finds nothing to remove and says so by returning false, although the name
  // itself is valid.
  EXPECT_FALSE(DeleteSavedScheme(Access(), L"Keep"));
}

}  // namespace saved_enum_schemes_test
