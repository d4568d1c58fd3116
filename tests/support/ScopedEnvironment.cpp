/*
 * Each guard remembers the value it replaced, while one shared map remembers the first value per
 * variable. Nested guards on one name must end in reverse order.
 */
#include "support/ScopedEnvironment.h"

#include <cstdlib>
#include <map>

namespace {

// The value each changed variable had before any guard touched it.
std::map<std::string, std::optional<std::string>>& Originals() {
  static std::map<std::string, std::optional<std::string>> originals;
  return originals;
}

std::optional<std::string> Current(const std::string& name) {
  // Null means unset, which stays distinct from an empty value.
  const char* value = std::getenv(name.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void Put(const std::string& name, const std::optional<std::string>& value) {
  if (value)
    ::setenv(name.c_str(), value->c_str(), 1);
  else
    ::unsetenv(name.c_str());
}

}  // namespace

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : m_name(std::move(name)), m_previous(Current(m_name)) {
  // emplace keeps an existing entry: from 1, guards setting 2 then 3 leave 1 recorded.
  Originals().emplace(m_name, m_previous);
  Put(m_name, value);
}

ScopedEnvironment::~ScopedEnvironment() { Put(m_name, m_previous); }

void ScopedEnvironment::RestoreAll() {
  for (const auto& [name, value] : Originals()) Put(name, value);
  Originals().clear();
}
