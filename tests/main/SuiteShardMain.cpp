// The main of every test program. Run as one shard of many (PLOT_TEST_SHARD_INDEX of
// PLOT_TEST_TOTAL_SHARDS, set by the build's test registration), a program runs whole test
// suites, never a suite split over processes: the tests of a fixture that runs an example once
// per process then share that run. Suites go to shards in their order of registration, each to
// the shard with the fewest tests so far, so that shards stay near the same size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The filter of the suites of shard `index` of `total`.
std::string ShardFilter(int index, int total) {
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  std::vector<int> tests(static_cast<std::size_t>(total), 0);
  std::string filter;
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *unit.GetTestSuite(i);
    std::size_t least = 0;
    for (std::size_t s = 1; s < tests.size(); ++s)
      if (tests[s] < tests[least]) least = s;
    tests[least] += suite.total_test_count();
    if (static_cast<int>(least) != index) continue;
    if (!filter.empty()) filter += ':';
    filter += std::string(suite.name()) + ".*";
  }
  // A shard left without suites runs none.
  return filter.empty() ? std::string("-*") : filter;
}

int EnvNumber(const char* name) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int total = EnvNumber("PLOT_TEST_TOTAL_SHARDS");
  const int index = EnvNumber("PLOT_TEST_SHARD_INDEX");
  // A filter given by hand wins: it names the tests to run, wherever they would be sharded.
  if (total > 0 && index >= 0 && index < total && GTEST_FLAG_GET(filter) == "*")
    GTEST_FLAG_SET(filter, ShardFilter(index, total));
  return RUN_ALL_TESTS();
}
