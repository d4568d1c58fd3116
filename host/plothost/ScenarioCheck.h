#pragma once
// Checks what a scenario printed against what it promises: its "# expect: TEXT" lines. Each
// TEXT must be found, in the order the lines are written, in a later line of the output (the
// output and the error stream as they came) than the one the previous expectation matched. A
// scenario that stopped at an error passes only when an expectation names that error, and a
// scenario without expectations does not pass. An internal check marks a fault: each one the
// output lists (a block "internal checks: N new" and its N lines, which the `checks` verb and
// the end of every scenario print) must be named by an expectation too.
#include <ostream>
#include <string>
#include <vector>

class ScenarioCheck {
 public:
  struct Expectation {
    int line;  // in the scenario file
    std::string text;
  };

  // The expectations of a scenario's text, in order.
  static std::vector<Expectation> Read(const std::string& scenario);
  // True when the output keeps every expectation; otherwise writes "NAME:LINE: ..." for each
  // one it breaks to `report`.
  static bool Check(const std::string& name, const std::vector<Expectation>& expectations,
                    const std::string& output, bool ranToEnd, std::ostream& report);
};
