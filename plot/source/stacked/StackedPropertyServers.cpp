/*
 * Keeps one shared set of maker pointers, which Install replaces as a whole and Installed reads
 * back.
 */
#include "stacked/StackedPropertyServers.h"

namespace {

StackedPropertyServers& StackedMakers() {
  // A function-local static is built on first use, so an install during another file's static
  // initialization finds it ready.
  static StackedPropertyServers makers;
  return makers;
}

}  // namespace

void StackedPropertyServers::Install(const StackedPropertyServers& makers) {
  StackedMakers() = makers;
}

const StackedPropertyServers& StackedPropertyServers::Installed() { return StackedMakers(); }
