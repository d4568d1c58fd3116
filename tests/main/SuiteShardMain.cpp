// The main of every test program. Run as one shard of many (PLOT_TEST_SHARD_INDEX of
// PLOT_TEST_TOTAL_SHARDS, set by the build's test registration), a program runs whole test
// suites, never a suite split over processes: the tests of a fixture that runs an example once
// per process then share that run. Suites go to shards in their order of registration, each to
// the shard with the fewest tests so far, so that shards stay near the same size.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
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

double CpuSeconds(int who) {
  rusage usage{};
  if (getrusage(who, &usage) != 0) return 0.0;
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
  const int status = RUN_ALL_TESTS();
  // On a loaded machine a program's wall time tells more of the load than of the program: its
  // CPU seconds, its own and those of the programs it ran and waited for, say what it costs
  // (scripts/slowest-tests reads this line from ctest's log). A listing of the tests is read
  // by programs, and says nothing more.
  if (!GTEST_FLAG_GET(list_tests))
    std::printf("CPU seconds: %.2f (%.2f of them in the programs it ran)\n",
                CpuSeconds(RUSAGE_SELF) + CpuSeconds(RUSAGE_CHILDREN), CpuSeconds(RUSAGE_CHILDREN));
  return status;
}
