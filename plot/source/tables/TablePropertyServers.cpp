/*
 * Holds the one installed set of makers in a function-local static, built on first use, so static
 * initialisation order does not matter.
 */
#include "tables/TablePropertyServers.h"

namespace {

TablePropertyServers& TableMakers() {
  static TablePropertyServers makers;
  return makers;
}

}  // namespace

// Replaces the whole set, so a maker left null in the argument is no longer installed afterwards.
void TablePropertyServers::Install(const TablePropertyServers& makers) { TableMakers() = makers; }

const TablePropertyServers& TablePropertyServers::Installed() { return TableMakers(); }
