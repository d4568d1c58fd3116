/*
 * Keeps a row of label and edit panes in the status bar in step with a plot's read-out and writes
 * texts into them. Both ways in, a screen point or a set of values, first pass through
 * UpdateFields, which compares the kind and the visible fields with those last built and rebuilds
 * the panes when they differ. Texts are then matched to edits by position, so the names, texts and
 * values of a Smith read-out all go through the same filter. Window work runs under the
 * application's MFC module state.
 */
#include "document/CPlotCoordinateBar.h"

#include <memory>

#include "attributes/CFloatingMarkerAttribute.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/Value.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IStatusBar.h"
#include "kxface/status/CStatusEdit.h"
#include "mfc/app/ModuleState.h"
#include "mfc/core/CRect.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

namespace {

constexpr int kSmithKind = 2;
constexpr int kLabelWidth = 30;
constexpr int kEditWidthPerUnit = 60;

IStatusBar* GetStatusBar() {
  IDesktop* desktop = GetGlobalIDesktop();
  return desktop ? desktop->GetStatusBar() : nullptr;
}

// Whether the plot hides the field of a Smith read-out.
bool IsHiddenField(const AString& label, const CFloatingMarkerAttribute* flags) {
  // Without the attribute both fields count as hidden: they show only when a setting says so.
  if (label.EqualsNoCase(L"VSWR")) return !(flags && flags->GetShowVSWR());
  if (label.EqualsNoCase(L"Q")) return !(flags && flags->GetShowQ());
  return false;
}

}  // namespace

CPlotCoordinateBar::CPlotCoordinateBar() = default;

CPlotCoordinateBar::~CPlotCoordinateBar() { Reset(); }

// Drops entries by position: entry i goes when name i is hidden, so fields must be the unfiltered
// name list. With names A, Q, VSWR and only Q hidden, the entries 1, 2, 3 become 1, 3. Entries
// beyond the end of the names are kept.
template <class T>
void CPlotCoordinateBar::FilterForKind(std::vector<T>& entries,
                                       const std::vector<CartesianCoordinateName>& fields, int kind,
                                       const IPlotDoc& doc) const {
  if (kind != kSmithKind) return;
  const CFloatingMarkerAttribute* flags = nullptr;
  doc.GetDocAttribServer().GetAttrib(&flags, id::invalidID);
  std::vector<T> kept;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i < fields.size() && IsHiddenField(fields[i].m_name, flags)) continue;
    kept.push_back(entries[i]);
  }
  entries.swap(kept);
}

void CPlotCoordinateBar::RemovePanes() {
  AFX_MANAGE_STATE(AfxGetAppModuleState());
  IStatusBar* bar = GetStatusBar();
  // If the panes now belong to another owner they are left alone, and just the pointers kept here
  // are dropped.
  if (bar && bar->GetOwner() == this) bar->RemovePanes();
  m_StatusEdits.clear();
}

void CPlotCoordinateBar::Reset() {
  RemovePanes();
  m_coordinateKind = -1;
  m_fields.clear();
}

bool CPlotCoordinateBar::UpdateFields(const IPlotCoordinate& coordinate, const IPlotDoc& doc) {
  std::vector<CartesianCoordinateName> fields;
  coordinate.GetReadoutNames(fields);
  const int kind = coordinate.GetCoordinateKind();
  std::vector<CartesianCoordinateName> all = fields;
  FilterForKind(fields, all, kind, doc);
  if (kind == m_coordinateKind && fields == m_fields) return true;

  RemovePanes();
  // The kind stays -1 until the panes are complete, so a build that stops early, say for want of a
  // status bar, is tried again at the next call even with the same fields.
  m_coordinateKind = -1;
  m_fields = fields;
  if (fields.empty()) return false;

  AFX_MANAGE_STATE(AfxGetAppModuleState());
  IStatusBar* bar = GetStatusBar();
  CWnd* statusWindow = bar ? bar->GetStatusWindow() : nullptr;
  if (!bar || !statusWindow) return false;

  std::vector<std::unique_ptr<CStatusEdit>> edits;
  std::vector<StatusPaneInfo> panes;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Label and edit take consecutive ids: field 0 has 45122 and 45123, field 1 has 45124 and
    // 45125. Up to twelve fields, the last id being 45145, they stay below the key commands, which
    // start at 45147.
    const auto id = static_cast<std::uint32_t>(kFirstPaneID + 2 * i);
    edits.push_back(std::make_unique<CStatusEdit>());
    panes.push_back({.id = id,
                     .pEdit = nullptr,
                     .width = kLabelWidth,
                     .text = fields[i].m_name.c_str(),
                     .text2 = L""});
    panes.push_back({.id = id + 1,
                     .pEdit = edits.back().get(),
                     .width = kEditWidthPerUnit * fields[i].m_kind,
                     .text = L"",
                     .text2 = L""});
  }
  // Until this succeeds the edits belong to the local unique_ptrs, which delete them on failure.
  // The label texts point into fields, which must live through the call.
  if (!bar->SetPanes(panes.data(), static_cast<int>(panes.size()), this)) return false;
  // The status bar holds the edits from here on.
  for (auto& edit : edits) m_StatusEdits.push_back(edit.release());

  for (std::size_t i = 0; i < m_StatusEdits.size(); ++i) {
    CStatusEdit* edit = m_StatusEdits[i];
    const BOOL created = edit->Create(nullptr, nullptr, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                                      CRect(0, 0, 0, 0), statusWindow, panes[2 * i + 1].id);
    KX_ASSERT(created && edit->GetSafeHwnd() && "A status edit is a window once created");
    edit->SetCommands(kEnterCommand, kEscapeCommand, kShiftTabCommand, kTabCommand);
    edit->EnableWindow(FALSE);
  }
  m_coordinateKind = kind;
  return true;
}

void CPlotCoordinateBar::SetScreenXY(int x, int y, const IPlotRefreshContext* context,
                                     const IPlotCoordinate* coordinate, const IPlotDoc& doc) {
  if (!coordinate || !context || !UpdateFields(*coordinate, doc)) return;
  std::vector<AString> texts;
  if (!coordinate->GetPlotCoordinateText(texts, x, y, *context, false)) return;
  std::vector<CartesianCoordinateName> all;
  coordinate->GetReadoutNames(all);
  // The texts are expected to match the unfiltered names one for one, so they pass the same filter
  // as the fields did; otherwise they would land in the wrong edits.
  FilterForKind(texts, all, coordinate->GetCoordinateKind(), doc);
  if (!KX_ASSERT(texts.size() == m_StatusEdits.size() && "One read-out text per edit field"))
    return;
  AFX_MANAGE_STATE(AfxGetAppModuleState());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (m_StatusEdits[i]->GetSafeHwnd())
      m_StatusEdits[i]->SetWindowText(i18n::CStr(texts[i]).c_str());
  }
}

void CPlotCoordinateBar::SetValues(const std::vector<Value>& values,
                                   const std::vector<int>& indices, long,
                                   const IPlotCoordinate* coordinate, const IPlotDoc& doc) {
  if (!coordinate || !UpdateFields(*coordinate, doc) || m_StatusEdits.empty()) return;
  AFX_MANAGE_STATE(AfxGetAppModuleState());
  auto show = [&](std::size_t edit, const Value& value) {
    AString text;
    PlotUtils::FormatAxisValue(text, value, doc);
    if (m_StatusEdits[edit]->GetSafeHwnd())
      m_StatusEdits[edit]->SetWindowText(i18n::CStr(text).c_str());
  };
  if (coordinate->GetCoordinateKind() == kSmithKind) {
    std::vector<Value> shown = values;
    std::vector<CartesianCoordinateName> all;
    coordinate->GetReadoutNames(all);
    FilterForKind(shown, all, kSmithKind, doc);
    for (std::size_t k = 0; k < shown.size() && k < m_StatusEdits.size(); ++k) show(k, shown[k]);
    return;
  }
  // Values {a, b} with indices {2, 0} put a in the third edit and b in the first. Surplus values
  // or indices are ignored, and an index outside the edits, such as -1, skips its value.
  for (std::size_t k = 0; k < values.size() && k < indices.size(); ++k) {
    const int index = indices[k];
    if (index >= 0 && static_cast<std::size_t>(index) < m_StatusEdits.size())
      show(static_cast<std::size_t>(index), values[k]);
  }
}
