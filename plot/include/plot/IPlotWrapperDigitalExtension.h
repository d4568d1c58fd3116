/*
 * Adds, updates and deletes the logic-signal traces of one plot, with separate calls for integer,
 * character and enumerated values and one for records. The host gets this face as a void pointer
 * from IPlotWrapperV2::DoGetInterface and casts it to exactly this type; it does not own it.
 * Traces are addressed by traceID, variationIdx and itemID rather than by a source id, so the host
 * keeps those numbers for later updates and deletion.
 */
#pragma once
// The host's interface for logic signals of a plot, reached through DoGetInterface.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IProgressMonitor;

class PLOT_API IPlotWrapperDigitalExtension {
 public:
  using RealIter = std::vector<double>::const_iterator;
  using IntIter = std::vector<int>::const_iterator;
  using CharIter = std::vector<char>::const_iterator;

  // Carries names and ids but no count or samples, unlike the signal calls below.
  virtual long AddDigitalRecordTrace(const AString& recordName, const AString& yName,
                                     const AString& text2, long traceID, long variationIdx,
                                     IProgressMonitor* monitor, long itemID, long parentItemID,
                                     long tag, bool refresh) = 0;
  // x and values have no end iterator, so count is the only bound: with count 3 both must be
  // readable at offsets 0, 1 and 2.
  virtual long AddIntDigitalSignalTrace(const AString& text1, const AString& yName,
                                        const AString& text2, unsigned count, RealIter x,
                                        IntIter values, long traceID, long variationIdx,
                                        IProgressMonitor* monitor, long itemID, long parentItemID,
                                        long tag, bool flag, bool refresh) = 0;
  virtual long AddCharDigitalSignalTrace(const AString& text1, const AString& yName,
                                         const AString& text2, unsigned count, RealIter x,
                                         CharIter values, long traceID, long variationIdx,
                                         IProgressMonitor* monitor, long itemID, long parentItemID,
                                         long tag, bool flag, bool refresh) = 0;
  // The values are plain ints as in the integer call; enumName is what ties them to an
  // enumeration.
  virtual long AddEnumDigitalSignalTrace(const AString& text1, const AString& yName,
                                         const AString& text2, unsigned count, RealIter x,
                                         IntIter values, const AString& enumName, long traceID,
                                         long variationIdx, IProgressMonitor* monitor, long itemID,
                                         long parentItemID, long tag, bool flag, bool refresh) = 0;
  // Unlike IPlotWrapperV2::UpdateTrace it takes no source id, so pass the same traceID,
  // variationIdx and itemID as when the trace was added.
  virtual long UpdateIntDigitalSignalTrace(const AString& text1, const AString& yName,
                                           const AString& text2, unsigned count, RealIter x,
                                           IntIter values, long traceID, long variationIdx,
                                           IProgressMonitor* monitor, long itemID,
                                           long parentItemID, long tag, bool flag,
                                           bool refresh) = 0;
  virtual long UpdateCharDigitalSignalTrace(const AString& text1, const AString& yName,
                                            const AString& text2, unsigned count, RealIter x,
                                            CharIter values, long traceID, long variationIdx,
                                            IProgressMonitor* monitor, long itemID,
                                            long parentItemID, long tag, bool flag,
                                            bool refresh) = 0;
  // There is no enumName here, so an update brings new values but cannot name another enumeration.
  virtual long UpdateEnumDigitalSignalTrace(const AString& text1, const AString& yName,
                                            const AString& text2, unsigned count, RealIter x,
                                            IntIter values, long traceID, long variationIdx,
                                            IProgressMonitor* monitor, long itemID,
                                            long parentItemID, long tag, bool flag,
                                            bool refresh) = 0;
  // Has no result, so the caller does not learn whether the three ids matched anything.
  virtual void DeleteRecordAndChildren(long traceID, long variationIdx, long itemID) = 0;

 protected:
  ~IPlotWrapperDigitalExtension() = default;  // the plot is deleted through IPlotWrapperV2
};
