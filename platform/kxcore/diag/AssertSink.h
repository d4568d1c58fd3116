#pragma once
// Where failed checks go: a process-wide record that tests read and reset.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace diag {

struct AssertSite;

class AssertSink {
 public:
  struct Report {
    std::string file;
    int line = 0;
    std::string expression;
  };

  static const std::vector<Report>& Reports();
  static std::size_t Count();
  // How many reports carry exactly this expression text.
  static std::size_t Count(std::string_view expression);
  static bool Has(std::string_view expression) { return Count(expression) > 0; }

  // Forgets every report, lets every site report again and clears IgnoreAllAsserts_G.
  static void Reset();

  // Used by ProcessAssertFailure_G: true when the site may report now (and marks it).
  static bool Claim(AssertSite& site);
  static void Record(const char* file, int line, const char* expression);
};

}  // namespace diag
