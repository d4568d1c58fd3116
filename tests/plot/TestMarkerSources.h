/*
 * Holds markers as plain values in memory, so code that clones, assigns, compares or visits marker
 * sources can run on them. Sameness looks at what a marker points to, not at its own id, so two
 * objects with different ids can be the same marker. Saving and loading answer success without
 * touching the block, which makes these classes unfit for tests of stored data.
 */
#pragma once
// Small markers and delta markers for tests of code that sorts or compares marker sources, until
// the real marker sources exist. A marker is "the same" as another when curve id and primary
// sweep value agree; a delta marker when both marker ids do.
#include "kxcore/io/ReadError.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDataSourceVisitor.h"

class TestMarkerSource : public IMarkerDataSource {
 public:
  explicit TestMarkerSource(long id, const AString& name = AString(), double sweep = 0.0)
      : m_id(id), m_name(name), m_primary(sweep, static_cast<Units::FullUnitType>(90)) {}

  AString GetItemName() const override { return L"MarkerDataSource"; }
  io::ReadError DoDataExchange(io::CBlock&, bool) override { return io::kReadOK; }
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitMarker(*this); }
  long GetID() const override { return m_id; }
  void SetID(long id) override { m_id = id; }
  // Keeps the curve id as it is, so a pasted marker still refers to the curve it was copied from.
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}
  AString GetName() const override { return m_name; }
  void SetName(const AString& name) override { m_name = name; }

  MUndoableObject* Clone() const override { return new TestMarkerSource(*this); }
  void Assign(const MUndoableObject* source) override {
    // Takes the whole object, its own id included. Null or a source of another class fails the
    // cast and leaves this marker unchanged without a report.
    if (auto* other = dynamic_cast<const TestMarkerSource*>(source)) *this = *other;
  }
  bool IsSame(const IBaseMarkerDataSource* other) const override {
    auto* marker = dynamic_cast<const TestMarkerSource*>(other);
    // The values are compared with ==, without a tolerance. Name, own id and secondary sweep value
    // play no part: ids 5 and 6 on curve 7 at the same sweep value are the same marker.
    return marker && marker->m_curveID == m_curveID &&
           marker->m_primary.GetValue() == m_primary.GetValue();
  }

  long GetCurveID() const override { return m_curveID; }
  int GetCurveDefinition() const override { return m_curveDefinition; }
  Value GetPrimarySweepValue() const override { return m_primary; }
  void SetCurveID(long curveID) override {
    m_curveID = curveID;
    // Setting a curve id marks the marker as attached, even for an id of -1; no setter here clears
    // the mark again.
    m_attached = true;
  }
  void SetPrimarySweepValue(const Value& value) override { m_primary = value; }
  void SetCurveDefinition(int definition) override { m_curveDefinition = definition; }
  bool IsAttachedToDrawing() const override { return m_attached; }
  void SetSecondarySweepValue(const Value& value) override { m_secondary = value; }
  Value GetSecondarySweepValue() const override { return m_secondary; }

 private:
  long m_id;
  AString m_name;
  Value m_primary;
  Value m_secondary;
  long m_curveID = -1;
  int m_curveDefinition = 5;
  bool m_attached = false;
};

class TestDeltaMarkerSource : public IDeltaMarkerDataSource {
 public:
  TestDeltaMarkerSource(long id, long firstMarkerID, long secondMarkerID)
      : m_id(id), m_first(firstMarkerID), m_second(secondMarkerID) {}

  AString GetItemName() const override { return L"DeltaMarkerDataSource"; }
  io::ReadError DoDataExchange(io::CBlock&, bool) override { return io::kReadOK; }
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitDeltaMarker(*this); }
  long GetID() const override { return m_id; }
  void SetID(long id) override { m_id = id; }
  void UpdateReferredIDs(IPlotTracePasteContext*) override {}

  MUndoableObject* Clone() const override { return new TestDeltaMarkerSource(*this); }
  void Assign(const MUndoableObject* source) override {
    if (auto* other = dynamic_cast<const TestDeltaMarkerSource*>(source)) *this = *other;
  }
  bool IsSame(const IBaseMarkerDataSource* other) const override {
    auto* delta = dynamic_cast<const TestDeltaMarkerSource*>(other);
    // The order counts: a delta from marker 1 to 2 is not the same as one from 2 to 1.
    return delta && delta->m_first == m_first && delta->m_second == m_second;
  }

  void GetMarkerIDs(long& first, long& second) const override {
    first = m_first;
    second = m_second;
  }
  void SetMarkerIDs(long first, long second) override {
    m_first = first;
    m_second = second;
  }

 private:
  long m_id;
  long m_first;
  long m_second;
};
