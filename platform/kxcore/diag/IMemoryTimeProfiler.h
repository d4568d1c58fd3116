#pragma once
// Named timing scopes around expensive steps ("PlotDoc::SynchronizeCurveData"). Every begin
// needs the end of the same name; MemoryTimeProfilerScope pairs them on every exit.
#include "kxcore/string/AString.h"

class IMemoryTimeProfiler {
 public:
  // The process-wide profiler (a recorder, see diag::MemoryTimeProfiler).
  static IMemoryTimeProfiler& Instance();

  virtual ~IMemoryTimeProfiler() = default;
  virtual void BeginScope(const AString& name) = 0;
  virtual void EndScope(const AString& name) = 0;
};

// Begins the named scope on construction and ends it on destruction.
class MemoryTimeProfilerScope {
 public:
  explicit MemoryTimeProfilerScope(const AString& name) : m_name(name) {
    IMemoryTimeProfiler::Instance().BeginScope(m_name);
  }
  ~MemoryTimeProfilerScope() { IMemoryTimeProfiler::Instance().EndScope(m_name); }
  MemoryTimeProfilerScope(const MemoryTimeProfilerScope&) = delete;
  MemoryTimeProfilerScope& operator=(const MemoryTimeProfilerScope&) = delete;

 private:
  AString m_name;
};
