/*
 * Makes a uniquely named folder, hands out its contents, and removes it unless the current test
 * has failed by then.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <system_error>

TempDir::TempDir(const std::string& prefix, const std::filesystem::path& parent) {
  const std::filesystem::path where =
      parent.empty() ? std::filesystem::temp_directory_path() : parent;
  std::string pattern = (where / (prefix + "-XXXXXX")).string();
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and
  // afterwards holds the real path.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder from " + pattern);
  m_path = pattern;
}

TempDir::~TempDir() {
  if (::testing::Test::HasFailure()) {
    std::cerr << "kept for a look: " << m_path.string() << "\n";
    return;
  }
  std::error_code ec;  // a folder that cannot be removed is left behind, not a failed test
  std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::ReadFile(const std::string& name) const {
  std::ifstream in(m_path / name, std::ios::binary);
  std::ostringstream text;
  // A file that did not open inserts nothing, leaving the text empty.
  text << in.rdbuf();
  return text.str();
}
