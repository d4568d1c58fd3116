#pragma once
// The data source of a digital record (an array or bus of a digital waveform plot). A record
// has no samples of its own: its value over time is made of its children's, so its columns
// stay empty. It gives the record an id, a name and the curve-source face the plot machinery
// expects. The digital hierarchy manager creates and owns it; records are not saved with the
// project (the host adds them again).
#include <functional>
#include <memory>

#include "plot/BasePlotDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/PlotApi.h"

class DigitalHeirarchyMgr;
class TextMatrixColumn;

class PLOT_API DigitalRecordDataSource : public BasePlotDataSource, public ICurveDataSource {
 public:
  DigitalRecordDataSource(long id, const AString& recordName, DigitalHeirarchyMgr* manager);
  ~DigitalRecordDataSource() override;
  DigitalRecordDataSource(const DigitalRecordDataSource&) = delete;
  DigitalRecordDataSource& operator=(const DigitalRecordDataSource&) = delete;

  // The host's texts and tag of the record trace, set together right after the record is made.
  void SetTraceInfo(const AString& firstText, const AString& secondText, long tag);
  const AString& GetRecordName() const { return m_recordName; }
  DigitalHeirarchyMgr* GetDigitalMgr() const { return m_pDigitalMgr; }

  // Asks the record's drawing to build and compose its texts again (a child changed), through
  // the invalidator that the hierarchy which made the record sets: it reaches the drawings.
  void InvalidateComposite();
  using CompositeInvalidator = std::function<void(const DigitalRecordDataSource&)>;
  void SetCompositeInvalidator(CompositeInvalidator invalidator) {
    m_invalidator = std::move(invalidator);
  }

  // --- ICurveDataSource
  AString GetTraceName() const override { return GetName(); }
  Units::FullUnitType GetYUnits() const override;
  AString GetXName() const override { return L"Time"; }
  Units::FullUnitType GetXUnits() const override;
  const AString& GetFirstTraceText() const override { return m_firstText; }
  long GetTraceTag() const override { return m_tag; }
  const AString& GetSecondTraceText() const override { return m_secondText; }
  // A record has no points of its own: reported; answers the empty X column's count.
  unsigned GetPointCount() const override;
  // Reported: a record has no X values of its own; answers the empty X column.
  const DoubleColumn* GetXColumn() const override;
  const Column* GetYColumn() const override;
  // Reported; null.
  const CharColumn* GetInterpolationColumn() const override;

  // --- IPlotDataSource: seen as a curve source; the block holds nothing.
  AString GetItemName() const override { return L"DigitalRecordDataSource"; }
  void Accept(IPlotDataSourceVisitor& visitor) override;
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  DigitalHeirarchyMgr* m_pDigitalMgr;
  std::unique_ptr<DoubleColumn> m_pXCol;
  std::unique_ptr<TextMatrixColumn> m_pYCol;
  long m_tag;
  AString m_firstText;
  AString m_secondText;
  AString m_recordName;
  CompositeInvalidator m_invalidator;
};
