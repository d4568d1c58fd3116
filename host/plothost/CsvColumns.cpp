#include "CsvColumns.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr std::uintmax_t kMaxCsvSize = 64u << 20;

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return std::string();
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) out.push_back(Trim(field));
  if (!line.empty() && line.back() == ',') out.emplace_back();
  return out;
}

}  // namespace

bool CsvColumns::Read(const std::string& path, std::string& error) {
  m_names.clear();
  m_columns.clear();
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read the file";
    return false;
  }
  if (size > kMaxCsvSize) {
    error = "the file is too large";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (Trim(line).empty()) continue;
    std::vector<std::string> fields = Fields(line);
    if (m_names.empty()) {
      m_names = fields;
      m_columns.assign(fields.size(), {});
      continue;
    }
    if (fields.size() != m_names.size()) {
      error = "line " + std::to_string(number) + " has " + std::to_string(fields.size()) +
              " field(s), the header " + std::to_string(m_names.size());
      return false;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::string& f = fields[i];
      double v = 0;
      auto [end, err] = std::from_chars(f.data(), f.data() + f.size(), v);
      if (f.empty() || err != std::errc() || end != f.data() + f.size() || !std::isfinite(v)) {
        error = "line " + std::to_string(number) + ": '" + f + "' is no number";
        return false;
      }
      m_columns[i].push_back(v);
    }
  }
  if (m_names.empty()) {
    error = "the file has no header line";
    return false;
  }
  return true;
}

bool CsvColumns::Column(const std::string& nameOrNumber, std::vector<double>& out,
                        std::string& error) const {
  for (std::size_t i = 0; i < m_names.size(); ++i) {
    if (m_names[i] == nameOrNumber) {
      out = m_columns[i];
      return true;
    }
  }
  std::size_t index = 0;
  auto [end, ec] =
      std::from_chars(nameOrNumber.data(), nameOrNumber.data() + nameOrNumber.size(), index);
  if (ec == std::errc() && end == nameOrNumber.data() + nameOrNumber.size() && index >= 1 &&
      index <= m_columns.size()) {
    out = m_columns[index - 1];
    return true;
  }
  error = "no column '" + nameOrNumber + "'";
  return false;
}
