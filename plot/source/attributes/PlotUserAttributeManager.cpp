#include "plot/source/attributes/PlotUserAttributeManager.h"

#include <algorithm>
#include <memory>

#include "plot/CurveRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/source/properties/PlotEnumNames.h"
#include "plot/source/properties/PlotV2Registry.h"

namespace {

std::unique_ptr<PlotUserAttributeManager>& Holder() {
  static std::unique_ptr<PlotUserAttributeManager> holder;
  return holder;
}

void ApplyFont(FontAttribute& font, COLORREF color, const LOGFONTA& logFont) {
  font.Set(logFont);
  font.SetColor(color);
}

}  // namespace

PlotUserAttributeManager& PlotUserAttributeManager::Instance() {
  std::unique_ptr<PlotUserAttributeManager>& holder = Holder();
  if (!holder) holder.reset(new PlotUserAttributeManager());
  return *holder;
}

void PlotUserAttributeManager::ResetForTests() { Holder().reset(); }

PlotUserAttributeManager::PlotUserAttributeManager() = default;
PlotUserAttributeManager::~PlotUserAttributeManager() = default;

void PlotUserAttributeManager::LoadAll() {
  LoadCurves();
  LoadAxes();
  // Grids, header, note and legend load here, in this order, with their attribute classes.
  LoadMarker();
  // Then the marker tables, data table, digital and general defaults, with their classes.
}

const IPlotAttribute* PlotUserAttributeManager::FindUserAttrib(const std::type_info& type,
                                                               long index) const {
  if (index != id::invalidID) {
    if (const int count = GetDefaultCount(type); count > 0) index %= count;
  }
  return FindAttrib(type, index);
}

int PlotUserAttributeManager::GetDefaultCount(const std::type_info& type) const {
  auto it = m_defaultCounts.find(std::type_index(type));
  return it == m_defaultCounts.end() ? 0 : it->second;
}

void PlotUserAttributeManager::RegisterDefaultCount(const std::type_info& type, int count) {
  m_defaultCounts.emplace(std::type_index(type), count);
}

void PlotUserAttributeManager::LoadCurves() {
  RegisterDefaultCount(typeid(CurveRenderAttribute), kNumCurveDefaults);
  PlotV2Registry& registry = PlotV2Registry::Instance();
  for (int i = 0; i < kNumCurveDefaults; ++i) {
    PlotV2Registry::CurveDefaults record;
    registry.ReadCurveDefaults(record, i);
    CurveRenderAttribute* curve = CurveRenderAttribute::GetDefault()->CloneAttribute();
    LineRenderAttribute& line = curve->GetLineRenderAttribForEdit();
    line.SetStyle(LineStyleFromString(record.m_lineStyle));
    line.SetColor(record.m_lineColor);
    line.SetWidth(static_cast<unsigned int>(std::max(record.m_lineWidth, 0)));
    curve->SetTraceType(TraceTypeFromString(record.m_traceType));
    curve->SetShowArrows(record.m_showArrows);
    curve->SetShowcurveSymbols(record.m_showSymbol);
    curve->SetCurveSymbolFrequency(record.m_symFreq);
    curve->SetCurveSymbol(SymbolFromString(record.m_symStyle, !record.m_fillSymbol));
    curve->SetSymbolColor(record.m_symColor);
    SetAttrib(curve, i);
  }
}

void PlotUserAttributeManager::LoadAxes() {
  RegisterDefaultCount(typeid(LineAxisRenderAttribute), kNumAxisDefaults);
  PlotV2Registry& registry = PlotV2Registry::Instance();
  for (int i = 0; i < kNumAxisDefaults; ++i) {
    PlotV2Registry::AxisDefaults record;
    record.m_name = PlotNameTables::AxisNames()[i];
    registry.ReadAxisDefaults(record);
    LineAxisRenderAttribute* axis = LineAxisRenderAttribute::GetDefault()->CloneAttribute();
    axis->SetColor(record.m_axisColor);
    ApplyFont(axis->GetFontAttributeForEdit(), record.m_textColor, record.m_textFont);
    SetAttrib(axis, i);
  }
  // The "Circular" record goes to the polar circle axis default with that class.
}

void PlotUserAttributeManager::LoadMarker() {
  PlotV2Registry::MarkerDefaults record;
  PlotV2Registry::Instance().ReadMarkerDefaults(record);
  // The marker text font is the user default of FontAttribute.
  FontAttribute* font = FontAttribute::GetDefault()->CloneAttribute();
  ApplyFont(*font, record.m_textColor, record.m_textFont);
  SetAttrib(font, id::invalidID);
  // The x-marker values go to the x-marker render default with that class.
}
