#pragma once
// Sets (or unsets) a process environment variable for the life of the guard; the old value
// comes back when it ends, and the process-state reset puts back whatever a guard left. The
// environment is process-wide: tests that set it keep to one thread.
#include <optional>
#include <string>

class ScopedEnvironment {
 public:
  // nullopt unsets the variable.
  ScopedEnvironment(std::string name, const std::optional<std::string>& value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  // Puts back every variable a guard changed to its value before the first guard.
  static void RestoreAll();

 private:
  std::string m_name;
  std::optional<std::string> m_previous;
};
