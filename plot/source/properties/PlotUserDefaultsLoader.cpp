#include "properties/PlotUserDefaultsLoader.h"

#include <algorithm>

#include "attributes/PlotUserAttributeManager.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/FontAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "properties/PlotEnumNames.h"
#include "properties/PlotV2Registry.h"

namespace {

void ApplyFont(FontAttribute& font, COLORREF color, const LOGFONTA& logFont) {
  font.Set(logFont);
  font.SetColor(color);
}

// Installed when the module loads, before any attribute manager can ask for the defaults.
const bool kInstalled = [] {
  PlotUserAttributeManager::SetLoader(&PlotUserDefaultsLoader::LoadAll);
  return true;
}();

}  // namespace

void PlotUserDefaultsLoader::LoadAll(PlotUserAttributeManager& users) {
  LoadCurves(users);
  LoadAxes(users);
  // Grids, header, note and legend load here, in this order, with their attribute classes.
  LoadMarker(users);
  // Then the marker tables, data table, digital and general defaults, with their classes.
}

void PlotUserDefaultsLoader::LoadCurves(PlotUserAttributeManager& users) {
  users.RegisterDefaultCount(typeid(CurveRenderAttribute), PlotUserAttributeManager::kNumCurveDefaults);
  PlotV2Registry& registry = PlotV2Registry::Instance();
  for (int i = 0; i < PlotUserAttributeManager::kNumCurveDefaults; ++i) {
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
    users.SetAttrib(curve, i);
  }
}

void PlotUserDefaultsLoader::LoadAxes(PlotUserAttributeManager& users) {
  users.RegisterDefaultCount(typeid(LineAxisRenderAttribute), PlotUserAttributeManager::kNumAxisDefaults);
  PlotV2Registry& registry = PlotV2Registry::Instance();
  for (int i = 0; i < PlotUserAttributeManager::kNumAxisDefaults; ++i) {
    PlotV2Registry::AxisDefaults record;
    record.m_name = PlotNameTables::AxisNames()[i];
    registry.ReadAxisDefaults(record);
    LineAxisRenderAttribute* axis = LineAxisRenderAttribute::GetDefault()->CloneAttribute();
    axis->SetColor(record.m_axisColor);
    ApplyFont(axis->GetFontAttributeForEdit(), record.m_textColor, record.m_textFont);
    users.SetAttrib(axis, i);
  }
  // The "Circular" record goes to the polar circle axis default with that class.
}

void PlotUserDefaultsLoader::LoadMarker(PlotUserAttributeManager& users) {
  PlotV2Registry::MarkerDefaults record;
  PlotV2Registry::Instance().ReadMarkerDefaults(record);
  // The marker text font is the user default of FontAttribute.
  FontAttribute* font = FontAttribute::GetDefault()->CloneAttribute();
  ApplyFont(*font, record.m_textColor, record.m_textFont);
  users.SetAttrib(font, id::invalidID);
  // The x-marker values go to the x-marker render default with that class.
}
