#pragma once
// The curve builder of digital waveform rows. Integer, character and enum signals and record
// (bus) rows it builds through the digital trace-type builder; real and complex rows go to an
// embedded analog curve builder, so that an analog signal sits in a digital plot as an ordinary
// curve. Its settings apply to both builders alike; screen transforms and log scaling are
// refused.
#include <memory>

#include "digital/DigitalCurveTraceTypeBuilder.h"
#include "engine/BaseCurveBuilder.h"
#include "plot/PlotApi.h"

class CartesianMediatorSyncData;
class CurveBuildContext;
class CurveBuilder;
class ICurveDataSource;

class PLOT_API DigitalCurveBuilder : public BaseCurveBuilder {
 public:
  // The flag is only answered by IsOwnedByCreator(); the builder's lifetime is its holder's
  // std::unique_ptr (the digital mediator's).
  explicit DigitalCurveBuilder(bool ownedByCreator);
  ~DigitalCurveBuilder() override;
  DigitalCurveBuilder(const DigitalCurveBuilder&) = delete;
  DigitalCurveBuilder& operator=(const DigitalCurveBuilder&) = delete;

  bool VisitEnumColumn(const EnumColumn& col) override;
  bool VisitCharColumn(const CharColumn& col) override;
  bool VisitIntColumn(const IntColumn& col) override;
  bool VisitComplexMatrixColumn(const ComplexMatrixColumn& col) override;
  bool VisitDoubleMatrixColumn(const DoubleMatrixColumn& col) override;
  bool VisitTextMatrixColumn(const TextMatrixColumn& col) override;
  bool VisitTextColumn(const TextColumn& col) override;
  bool VisitRegionColumn(const RegionColumn& col) override;
  bool VisitArcColumn(const ArcColumn& col) override;
  bool VisitCircleColumn(const CircleColumn& col) override;
  bool VisitComplexColumn(const ComplexColumn& col) override;
  bool VisitDoubleColumn(const DoubleColumn& col) override;
  bool VisitOtherColumn(const Column& col) override;

  // X must plot the X column's and Y the Y column's real values.
  void SetComponentSources(const ComponentSource& x, const ComponentSource& y) override;
  void ClearColumnKinds() override;
  void AddDefaultColumnKinds() override;
  // 1 and 2 go to the analog builder, 13 to 15 to this one; any other is refused.
  void AddColumnKind(int kind) override;
  bool AcceptsSource(const ICurveDataSource& source) const override;
  void ResetScaling(bool yAxis) override;
  void SetLogScaling(bool yAxis, double min, double max) override;
  void SetClamp(bool yAxis, bool on, double value) override;
  void ResetNormalization() override;
  void SetNormalization(bool yAxis, double min, double max) override;
  void SetConvertUnits(bool convert) override;
  void SetXUnit(Units::FullUnitType unit) override;
  void SetYUnit(Units::FullUnitType unit) override;
  void ResetScreenTransform() override;
  void SetPolarTransform(double maxMag) override;
  void SetPolarSliceTransform(double minMag, double maxMag) override;
  void ClearDataReduction() override;
  void SetupDataReduction(IViewSubViewProvider& provider, long subViewID) override;

  // A record's bounds are its children's, read from the synchronisation being gathered.
  bool Build(ICurveDrawing& drawing, CurveProbe* probe, IProgressMonitor* monitor) override;
  bool GetMinMax(const ICurveDataSource& source, double& xMin, double& xMinPositive, double& xMax,
                 double& yMin, double& yMinPositive, double& yMax,
                 IProgressMonitor* monitor) override;
  bool GetMinMax(const ICurveDataSource& source, double& xMin, double& xMax, double& yMin,
                 double& yMax, IProgressMonitor* monitor) override;

  bool IsOwnedByCreator() const { return m_bOwnedByCreator; }
  // The identifier of the document's data context that the plot owner gives; enum rows find
  // their enum type in it.
  void SetDataContextID(long id) { m_dataContextID = id; }
  // The synchronisation data the owning mediator is gathering, set only while it gathers.
  CartesianMediatorSyncData* m_pSyncDataBeingBuilt = nullptr;

 private:
  // A new context for the source (and the drawing, or none for bounds) with this builder's
  // settings.
  void MakeContext(const ICurveDataSource& source, ICurveDrawing* drawing, CurveProbe* probe,
                   IProgressMonitor* monitor);
  // Loads the source's columns and lets the Y column visit this builder.
  bool LoadAndVisit(const ICurveDataSource& source, IProgressMonitor* monitor);
  bool GetRecordMinMax(const ICurveDataSource& record, Bounds& bounds) const;

  std::unique_ptr<CurveBuilder> m_pAnalog;
  bool m_bOwnedByCreator;
  std::unique_ptr<CurveBuildContext> m_pCtxt;
  DigitalCurveTraceTypeBuilder m_traceTypeBuilder;
  long m_dataContextID = -1;
};
