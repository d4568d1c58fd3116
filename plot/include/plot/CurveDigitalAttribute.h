#pragma once
// How the signals of a digital (logic) trace are drawn and how their values are written, kept
// per parameter type of the trace's y data (13 integer, 14 character, 15 enum signals, 10
// records). Saved as "CurveDigitalAttribute" with the sub-blocks "DRTBlock" and "DTTBlock".
#include <map>

#include "kxcore/records/ParameterType.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/DataRepresentationType.h"
#include "plot/DigitalTraceType.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class ICurveDataSource;
class ICurveDrawing;

class PLOT_API CurveDigitalAttribute
    : public PlotAttributeImpl<CurveDigitalAttribute, BasePlotDocAttribute,
                               L"CurveDigitalAttribute"> {
 public:
  CurveDigitalAttribute();  // 13, 14 Digital; 15 Enum; 10 Literal; every representation Default
  CurveDigitalAttribute(const CurveDigitalAttribute& other);
  CurveDigitalAttribute& operator=(const CurveDigitalAttribute& other);
  ~CurveDigitalAttribute() override;

  // Literal for a type without an entry.
  DigitalTraceType GetDigitalTraceType(val::ParameterType type) const;
  void SetDigitalTraceType(DigitalTraceType traceType, val::ParameterType type);
  // By the parameter type of the source's Y column. A source without a Y column is reported:
  // the getter answers Literal, the setter stores nothing.
  DigitalTraceType GetDigitalTraceType(const ICurveDataSource& source) const;
  void SetDigitalTraceType(DigitalTraceType traceType, const ICurveDataSource& source);
  // By the drawing's curve data source; a drawing without one is reported as above.
  DigitalTraceType GetDigitalTraceType(const ICurveDrawing& drawing) const;
  void SetDigitalTraceType(DigitalTraceType traceType, const ICurveDrawing& drawing);
  // Default for a type without an entry.
  DataRepresentationType GetDataRepresentation(val::ParameterType type) const;
  void SetDataRepresentation(DataRepresentationType representation, val::ParameterType type);
  DataRepresentationType GetDataRepresentation(const ICurveDrawing& drawing) const;
  void SetDataRepresentation(DataRepresentationType representation, const ICurveDrawing& drawing);

  CurveDigitalAttribute* CloneAttribute() const override { return NewCopy(); }
  // Every entry must be allowed for its parameter type.
  bool IsValid() const override;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;

 private:
  using DTTMap = std::map<val::ParameterType, DigitalTraceType>;
  using DRTMap = std::map<val::ParameterType, DataRepresentationType>;

  void LoadDTTMapWithDefaults();
  void LoadDRTMapWithDefaults();
  void ReadDTTMap(const io::CBlock& block);
  void ReadDRTMap(const io::CBlock& block);
  void WriteDTTMap(io::CBlock& block) const;
  void WriteDRTMap(io::CBlock& block) const;

  DTTMap m_dttMap;
  DRTMap m_drtMap;
};
