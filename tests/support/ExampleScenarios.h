#pragma once
// The scenarios of a folder of examples as parameters of a test: their names (the file stems,
// sorted) and the test name each gets.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace support {

inline std::vector<std::string> ScenarioNamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".scn") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A scenario name as a test name: what is not a letter or digit becomes '_'.
inline std::string TestNameOf(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace support
