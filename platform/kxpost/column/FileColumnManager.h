#pragma once
// Loading of columns. A loading scope makes its columns present for as long as it lives;
// scopes nest and overlap freely: a column is loaded when the first scope takes it and
// unloaded when the last one holding it ends. Loads and unloads are counted (per column and
// in total) so callers can see that a build loads a column once.
#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

class Column;
class IProgressMonitor;

namespace kxpost_detail {
struct ColumnLoadState;
}

class FileColumnManager {
 public:
  class LoadAndOptionallyUnloadCtxt {
   public:
    // Null columns are skipped; a column given twice is held once. The progress monitor
    // (may be null) is accepted for file-backed stores; loading here is immediate.
    explicit LoadAndOptionallyUnloadCtxt(const Column& col, IProgressMonitor* monitor = nullptr);
    LoadAndOptionallyUnloadCtxt(const Column& a, const Column& b,
                                IProgressMonitor* monitor = nullptr);
    LoadAndOptionallyUnloadCtxt(const Column& a, const Column& b, const Column& c,
                                IProgressMonitor* monitor = nullptr);
    LoadAndOptionallyUnloadCtxt(std::initializer_list<const Column*> cols,
                                IProgressMonitor* monitor = nullptr);
    explicit LoadAndOptionallyUnloadCtxt(const std::set<const Column*>& cols,
                                         IProgressMonitor* monitor = nullptr);
    explicit LoadAndOptionallyUnloadCtxt(const std::vector<const Column*>& cols,
                                         IProgressMonitor* monitor = nullptr);
    ~LoadAndOptionallyUnloadCtxt();
    LoadAndOptionallyUnloadCtxt(const LoadAndOptionallyUnloadCtxt&) = delete;
    LoadAndOptionallyUnloadCtxt& operator=(const LoadAndOptionallyUnloadCtxt&) = delete;

   private:
    void Hold(const Column* col);
    std::vector<std::shared_ptr<kxpost_detail::ColumnLoadState>> m_held;
  };

  // Totals over all columns since the last reset.
  static unsigned long GetNumLoads();
  static unsigned long GetNumUnloads();
  static void ResetCounters();
};
