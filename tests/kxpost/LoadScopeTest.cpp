/*
 * Checks how scopes keep columns loaded: the first scope on a column loads it, the last one to end
 * unloads it, and those in between cause no further load. Outside a scope, reads come back empty
 * or false, and appending or setting values changes nothing, while the count stays known and the
 * data waits for the next load. Load and unload counters, on the column and on FileColumnManager,
 * show that no extra work was done.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kxcore/diag/AssertSink.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/column/IntColumn.h"
#include "support/ProcessStateTest.h"

namespace {

using Scope = FileColumnManager::LoadAndOptionallyUnloadCtxt;

using LoadScope = ProcessStateTest;

TEST_F(LoadScope, NestedScopesLoadOnceAndUnloadAtTheEnd) {
  DoubleColumn x, y;
  {
    Scope outer(x, y);
    EXPECT_TRUE(x.IsLoaded());
    {
      Scope inner(x);  // already loaded: nothing to do
      // Naming x twice in one scope must neither load it again nor release it early.
      Scope again({&x, &y, &x});
      EXPECT_EQ(x.GetLoadCount(), 1u);
    }
    EXPECT_TRUE(x.IsLoaded());  // still held by the outer scope
    EXPECT_EQ(x.GetUnloadCount(), 0u);
  }
  EXPECT_FALSE(x.IsLoaded());
  EXPECT_FALSE(y.IsLoaded());
  EXPECT_EQ(x.GetLoadCount(), 1u);
  EXPECT_EQ(x.GetUnloadCount(), 1u);
  EXPECT_EQ(FileColumnManager::GetNumLoads(), 2u);
  EXPECT_EQ(FileColumnManager::GetNumUnloads(), 2u);
}

TEST_F(LoadScope, OverlappingScopesKeepTheColumnUntilTheLastEnds) {
  DoubleColumn x;
  auto first = std::make_unique<Scope>(x);
  // The null entry in the set has to be skipped.
  auto second = std::make_unique<Scope>(std::set<const Column*>{&x, nullptr});
  // The scope that loaded the column ends first, so unloading must depend on the remaining
  // holders, not on who did the loading.
  first.reset();
  EXPECT_TRUE(x.IsLoaded());
  second.reset();
  EXPECT_FALSE(x.IsLoaded());
  EXPECT_EQ(x.GetLoadCount(), 1u);
  EXPECT_EQ(x.GetUnloadCount(), 1u);
}

TEST_F(LoadScope, ValuesOutsideAScopeAreRefused) {
  DoubleColumn col;
  {
    Scope scope(col);
    col.SetValues({1.0, 2.0, 3.0});
  }
  // No message so far, so the one found below comes from the refused calls.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  // Unloaded: the count is known, the values are not handed out.
  EXPECT_EQ(col.GetCount(), 3u);
  EXPECT_TRUE(col.GetValues().empty());
  double v = -1;
  EXPECT_FALSE(col.GetValue(0, v));
  EXPECT_EQ(v, -1);
  std::vector<double> out = {9};
  EXPECT_FALSE(col.GetDoubleValues(out));
  EXPECT_TRUE(out.empty());
  double lo, hi;
  EXPECT_FALSE(col.GetRange(lo, hi));
  // Writes are refused too; the stored data is kept as it was.
  col.Append(4.0);
  col.SetValues({});
  EXPECT_EQ(col.GetCount(), 3u);
  EXPECT_TRUE(diag::AssertSink::Has("IsLoaded()"));
  // Loading again shows the same values: data survives unloading.
  Scope scope(col);
  EXPECT_EQ(col.GetValues(), (std::vector<double>{1.0, 2.0, 3.0}));
}

TEST_F(LoadScope, TakingTheValuesEmptiesTheColumnOnlyWhileLoaded) {
  DoubleColumn col;
  {
    Scope scope(col);
    col.SetValues({1.0, 2.0});
  }
  EXPECT_TRUE(col.TakeValues().empty());
  EXPECT_EQ(col.GetCount(), 2u);
  EXPECT_TRUE(diag::AssertSink::Has("IsLoaded()"));
  Scope scope(col);
  EXPECT_EQ(col.TakeValues(), (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(col.GetCount(), 0u);
}

TEST_F(LoadScope, ClearWorksAtAnyTime) {
  IntColumn col;
  {
    Scope scope(col);
    col.Append(5);
  }
  col.Clear();
  EXPECT_EQ(col.GetCount(), 0u);
}

TEST_F(LoadScope, ScopeOutlivingItsColumnIsSafe) {
  auto col = std::make_unique<DoubleColumn>();
  DoubleColumn other;
  {
    Scope scope(*col, other);
    col.reset();  // a caller replaced the column while the scope lived
  }
  EXPECT_FALSE(other.IsLoaded());
  // Only the surviving column is counted as unloaded; the scope must not touch the destroyed one.
  EXPECT_EQ(FileColumnManager::GetNumUnloads(), 1u);
}

}  // namespace
