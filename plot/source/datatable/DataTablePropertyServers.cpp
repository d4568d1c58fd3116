/*
 * Keeps the one installed set of makers in a function-local static, which exists from its first
 * use, even during static initialization.
 */
#include "datatable/DataTablePropertyServers.h"

namespace {

DataTablePropertyServers& DataTableMakers() {
  static DataTablePropertyServers makers;
  return makers;
}

}  // namespace

void DataTablePropertyServers::Install(const DataTablePropertyServers& makers) {
  DataTableMakers() = makers;
}

const DataTablePropertyServers& DataTablePropertyServers::Installed() { return DataTableMakers(); }
