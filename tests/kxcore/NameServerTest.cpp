/*
 * Drives the naming rules through a small server whose list of names the tests fill by hand.
 * Generated names are checked against fixed examples and then over a long random run of adds and
 * deletes, where each new name must be unique and valid at the moment it joins the list. The
 * sorting rule used to order names is checked on its own at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>
#include <set>
#include <vector>

#include "kxcore/names/VelmarNameServer.h"
#include "kxcore/names/VelmarNameServerCompare.h"

namespace {

// Supplies the names in use from a public list, so a test sets the state by assigning m_names.
class Names : public VelmarNameServer {
 public:
  void GetAllNames(std::list<AString>& names) const override {
    // Adds to the caller's list and leaves what is already in it.
    names.insert(names.end(), m_names.begin(), m_names.end());
  }
  std::list<AString> m_names;
};

TEST(VelmarNameServer, IndexModesFollowTheNamingRule) {
  Names s;
  EXPECT_EQ(s.GetUniqueName(L"m", 1), AString(L"m1"));
  EXPECT_EQ(s.GetUniqueName(L"MX", 0), AString(L"MX1"));
  s.m_names = {L"m1", L"M2", L"m4", L"MX1", L"mx3", L"MX02x"};
  // m1 and M2 take indices 1 and 2, so 3 is the first gap although m4 exists.
  EXPECT_EQ(s.GetUniqueName(L"m", 1), AString(L"m3"));    // first free index, case ignored
  // MX1 and mx3 make 3 the highest index. MX02x does not count, since text follows its digits.
  EXPECT_EQ(s.GetUniqueName(L"MX", 0), AString(L"MX4"));  // after the highest in use
  // Mode 1 takes the first gap instead: 2 is free because MX02x is not an index.
  EXPECT_EQ(s.GetUniqueName(L"MX", 1), AString(L"MX2"));
  EXPECT_EQ(s.GetUniqueName(L"Note", 1), AString(L"Note1"));
  s.m_names = {L"MX99999999999999999999999"};  // numbering exhausted: first free index
  EXPECT_EQ(s.GetUniqueName(L"MX", 0), AString(L"MX1"));
}

TEST(VelmarNameServer, UniqueNamesNeverRepeatAmongLiveNamesAcrossAddsAndDeletes) {
  Names s;
  // The fixed seed makes a failing run repeatable.
  std::mt19937 rng(7);
  for (int step = 0; step < 400; ++step) {
    // About one step in three deletes a random name, which opens gaps for later names to fill.
    if (!s.m_names.empty() && rng() % 3 == 0) {
      auto it = std::next(s.m_names.begin(), static_cast<long>(rng() % s.m_names.size()));
      s.m_names.erase(it);
      continue;
    }
    const int mode = static_cast<int>(rng() % 2);
    const AString base = mode == 0 ? AString(L"MX") : AString(L"m");
    AString name = s.GetUniqueName(base, mode);
    ASSERT_TRUE(s.IsNameUnique(name)) << name.ToUtf8();
    AString reason;
    ASSERT_TRUE(s.IsNameValid(name, reason));
    s.m_names.push_back(name);
  }
  // The set treats names that differ only in case as one, so equal sizes mean no name repeats.
  std::set<AString, AStringLessNoCase> distinct(s.m_names.begin(), s.m_names.end());
  EXPECT_EQ(distinct.size(), s.m_names.size());
}

TEST(VelmarNameServer, UniquenessIgnoresCaseAndValidityGivesAReason) {
  Names s;
  s.m_names = {L"Marker"};
  EXPECT_FALSE(s.IsNameUnique(L"marker"));
  EXPECT_TRUE(s.IsNameUnique(L"Marker2"));
  struct Case {
    const wchar_t* name;
    bool valid;
  };
  for (const Case& c :
       {Case{L"m1", true}, Case{L"Rise_1", true}, Case{L"a b", true}, Case{L"", false},
        Case{L" m1", false}, Case{L"m1\t", false}, Case{L"m\n1", false}, Case{L"plot:m1", false}}) {
    AString reason;
    EXPECT_EQ(s.IsNameValid(c.name, reason), c.valid) << AString(c.name).ToUtf8();
    // The reason is filled exactly when the name is refused.
    EXPECT_EQ(reason.empty(), c.valid);
  }
}

TEST(VelmarNameServerCompare, OrdersNumbersByValueAndTextWithoutCase) {
  // Ties in number and case-folded text fall back to plain order ("M2" before "m02").
  std::vector<AString> names = {L"m10", L"M2", L"m1", L"Note", L"m02", L"m", L"a10b", L"a9c"};
  // Digit runs compare as numbers, so a9c comes before a10b although '1' sorts before '9' as text.
  std::sort(names.begin(), names.end(), VelmarNameServerCompare());
  EXPECT_EQ(names,
            (std::vector<AString>{L"a9c", L"a10b", L"m", L"m1", L"M2", L"m02", L"m10", L"Note"}));
  EXPECT_EQ(VelmarNameServerCompare::Compare(L"m1", L"m1"), 0);
  EXPECT_NE(VelmarNameServerCompare::Compare(L"M1", L"m1"), 0);  // total: ties broken by case
  EXPECT_LT(VelmarNameServerCompare::Compare(L"1", L"a"), 0);
}

}  // namespace
