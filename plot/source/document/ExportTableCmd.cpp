/*
 * Exports a marker table, a delta marker table or the legend of a plot to a text file. DoIt opens
 * a temporary file, finds the table drawing through the data source that belongs to the chosen
 * kind, has FormatTable turn it into lines, and renames the finished file to the target name. The
 * file's extension decides the separator: a comma for csv, else a tab. The kinds index the name
 * arrays here, so the enumerators from kMarker to kDummyTableType and those arrays must keep the
 * same order.
 */
#include "document/ExportTableCmd.h"

#include <filesystem>
#include <list>
#include <system_error>
#include <vector>

#include "datamodel/LegendDataSource.h"
#include "document/CPlotCmdExecManager.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/PlotUtils.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CToken_ostream.h"
#include "plot/BaseCurveMediator.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"
#include "tables/CTableCell.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableHeaderCell.h"
#include "tables/ITableCellExportHelper.h"

namespace {

constexpr std::size_t kFieldWidth = 18;
const wchar_t* const kKindNames[] = {L"Marker", L"DeltaMarker", L"Legend", L"DummyTableType"};
// The argument of "no such table" for kinds 0 to 2.
const wchar_t* const kTableNames[] = {L"Markers", L"Delta Markers", L"Curves"};

const ITableCellExportHelper* ExportHelperOf(CTableCell* cell) {
  if (!cell) return nullptr;
  if (const auto* helper = dynamic_cast<const ITableCellExportHelper*>(cell)) return helper;
  // GetInterface is the second way to a helper, for a cell whose own class does not derive from
  // the interface. Its pointer must refer to the helper itself, since the static_cast checks
  // nothing.
  return static_cast<const ITableCellExportHelper*>(
      cell->GetInterface(typeid(ITableCellExportHelper)));
}

// In a text file the text is right-aligned in the field (a longer text is written whole); in a
// comma-separated file, whose readers take every blank as part of the value, it is written
// without blanks around it. A text holding the separator, a double quote or a line break is
// written in double quotes with its inner quotes doubled, so that it stays one column.
AString Field(const AString& text, const AString& separator) {
  const std::wstring& raw = text.str();
  std::wstring field;
  if (separator == L",") {
    // With a comma as separator, " 1,5 " is first cut to 1,5 and then quoted below as "1,5"; a
    // text of blanks alone becomes an empty field.
    const std::size_t first = raw.find_first_not_of(L' ');
    if (first != std::wstring::npos)
      field = raw.substr(first, raw.find_last_not_of(L' ') + 1 - first);
  } else {
    field = raw.size() < kFieldWidth ? std::wstring(kFieldWidth - raw.size(), L' ') + raw : raw;
  }
  const bool quote = raw.find(separator.str()) != std::wstring::npos ||
                     raw.find_first_of(L"\"\r\n") != std::wstring::npos;
  if (!quote) return AString(field);
  std::wstring quoted = L"\"";
  for (wchar_t c : field) {
    if (c == L'"') quoted += L'"';
    quoted += c;
  }
  quoted += L'"';
  return AString(quoted);
}

void Append(AString& line, const AString& text, const AString& separator) {
  if (!line.empty()) line += separator;
  line += Field(text, separator);
}

// Looks at what follows the last dot, in upper or lower case: x.CSV counts, a name without a dot
// does not.
bool IsCsv(const AString& file) {
  const long dot = [&] {
    const std::size_t at = file.str().rfind(L'.');
    return at == std::wstring::npos ? -1L : static_cast<long>(at);
  }();
  return dot >= 0 && file.Mid(static_cast<std::size_t>(dot) + 1).EqualsNoCase(L"csv");
}

}  // namespace

ExportTableCmd::ExportTableCmd(PlotDisplayDataManager& dataMgr, const AString& file, int kind)
    : VelmarCommand(CPlotCmdExecManager::GetOwnerContext(dataMgr)),
      m_dataMgr(dataMgr),
      m_plotName(CPlotCmdExecManager::GetPlotName(dataMgr)),
      m_file(file),
      m_kind(kind) {
  SetUndoable(false);
}

ExportTableCmd::~ExportTableCmd() = default;

int ExportTableCmd::GetTableKind(const AString& name) {
  // The loop stops before kDummyTableType, so that name is not accepted as a table; an unknown
  // name gives the same value, for which FindTable finds no source.
  for (int kind = kMarker; kind < kDummyTableType; ++kind) {
    if (name.EqualsNoCase(kKindNames[kind])) return kind;
  }
  KX_FAIL("Unknown table kind name");
  return kDummyTableType;
}

AString ExportTableCmd::GetTableKindName(int kind) {
  if (kind < kMarker || kind > kDummyTableType) {
    KX_FAIL("Unknown table kind");
    return AString();
  }
  return kKindNames[kind];
}

void ExportTableCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_plotName);
  args.emplace_back(m_file);
  args.emplace_back(GetTableKindName(m_kind));
}

// Goes from the kind to its data source and from there to the first table drawing that the display
// type manager lists for the source's id. Just the first managed document is searched. Null means
// that there is no document, no display type manager, no source or no table drawing.
const CTableDrawing* ExportTableCmd::FindTable() const {
  const std::vector<IPlotDoc*>& docs = m_dataMgr.GetManagedPlotDocs();
  IPlotDoc* doc = docs.empty() ? nullptr : docs.front();
  const IPlotDataSource* source = nullptr;
  switch (m_kind) {
    case kMarker:
      source = m_dataMgr.GetMarkerMgr().GetMarkerLegend();
      break;
    case kDeltaMarker:
      source = m_dataMgr.GetMarkerMgr().GetDeltaMarkerLegend();
      break;
    case kLegend: {
      const auto* manager =
          doc ? dynamic_cast<const BaseDisplayTypeManager*>(doc->GetDisplayTypeManager()) : nullptr;
      const auto* mediator =
          manager ? dynamic_cast<const BaseCurveMediator*>(manager->GetCurveMediator()) : nullptr;
      source = mediator ? mediator->GetLegendDataSource() : nullptr;
      break;
    }
    default:
      KX_FAIL("Unknown table kind");
      break;
  }
  if (!source || !doc || !doc->GetDisplayTypeManager()) return nullptr;
  std::list<const IPlotDrawing*> drawings;
  doc->GetDisplayTypeManager()->GetDrawings(source->GetID(), drawings);
  for (const IPlotDrawing* drawing : drawings) {
    if (const auto* table = dynamic_cast<const CTableDrawing*>(drawing)) return table;
  }
  return nullptr;
}

std::vector<AString> ExportTableCmd::FormatTable(const CTableDrawing& table,
                                                 const AString& separator) {
  const int numColumns = static_cast<int>(table.GetNumColumns());
  const int numRows = static_cast<int>(table.GetNumRows());
  std::vector<int> columns;
  if (numColumns > 0 && numRows > 0) {
    // Row 0 stands for the whole column: a column is exported when its cell in that row has a
    // helper. A table without rows therefore exports no column.
    for (int c = 0; c < numColumns; ++c)
      if (ExportHelperOf(table.GetCell(c, 0))) columns.push_back(c);
  }

  // Numbers are written whole; a column whose rows agree on a unit names it once in its
  // header ("X [s]"), one whose rows differ writes it after each number, a number without a
  // unit among them (a ratio under levels in volts) standing without one.
  std::vector<AString> units(columns.size());
  std::vector<bool> unitPerRow(columns.size(), false);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    bool unitless = false;
    for (int r = 0; r < numRows; ++r) {
      const ITableCellExportHelper* helper = ExportHelperOf(table.GetCell(columns[k], r));
      const AString unit = helper ? helper->GetExportUnit() : AString();
      if (unit.empty()) {
        // An empty unit counts against the column just when the cell exports a number; a cell with
        // plain text says nothing about units.
        unitless = unitless || (helper && helper->ExportsNumber());
        continue;
      }
      // The first unit found is the one the others are compared with: rows in s and s leave
      // unitPerRow false and the header gets [s], rows in s and ms set it.
      if (units[k].empty())
        units[k] = unit;
      else if (units[k] != unit)
        unitPerRow[k] = true;
    }
    // Decided after the last row, as a number without a unit may stand above the first one that
    // has a unit.
    if (unitless && !units[k].empty()) unitPerRow[k] = true;
  }
  std::vector<AString> lines;
  if (numColumns > 0) {
    AString header;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const CTableHeaderCell* cell = table.GetColumnHeaderCell(columns[k]);
      const auto* helper = dynamic_cast<const ITableCellExportHelper*>(cell);
      // A header cell without export support falls back on its plain header text, and a missing
      // one on an empty title.
      AString title = helper ? helper->GetExportText() : cell ? cell->GetHeaderText() : AString();
      if (!units[k].empty() && !unitPerRow[k]) title += L" [" + units[k] + L"]";
      Append(header, title, separator);
    }
    lines.push_back(header);
  }
  if (numColumns > 0 && numRows > 0) {
    for (int r = 0; r < numRows; ++r) {
      AString line;
      for (std::size_t k = 0; k < columns.size(); ++k) {
        const int c = columns[k];
        const ITableCellExportHelper* helper =
            c < numColumns ? ExportHelperOf(table.GetCell(c, r)) : nullptr;
        // A field without text keeps the later values under their headings.
        KX_ASSERT(helper && "An exported column's cell gives no export text");
        const AString text = !helper         ? AString()
                             : unitPerRow[k] ? helper->GetExportTextWithUnit()
                                             : helper->GetExportText();
        Append(line, text, separator);
      }
      lines.push_back(line);
    }
  }
  return lines;
}

bool ExportTableCmd::DoIt() {
  const IPlotOwner* owner = m_dataMgr.GetIPlotOwner();
  // Written beside the target and renamed into place once whole, so that a failed export
  // leaves no partial file.
  const std::filesystem::path target(m_file.ToUtf8());
  // For t.csv this gives .t.csv.part. It sits in the target's own directory, so the rename at the
  // end stays within one directory.
  std::string tempName(1, '.');
  tempName.append(target.filename().string()).append(".part");
  const std::filesystem::path temp = target.parent_path() / tempName;
  std::error_code ec;
  // Shared by the failure paths: removes the temporary file, posts the message and returns false
  // for DoIt to pass on. An error while removing is ignored.
  auto fail = [&](int message, std::vector<AString> args) {
    std::filesystem::remove(temp, ec);
    PlotUtils::PostMessage(1, message, -1, args, owner);
    return false;
  };

  io::CToken_ostream out;
  // The file is opened before the table is looked up, so a bad path is reported ahead of a missing
  // table.
  if (target.filename().empty() || !out.Open(AString::FromUtf8(temp.string())))
    return fail(45155, {m_file});

  const CTableDrawing* table = FindTable();
  if (!table) {
    // Closed first, because fail deletes the file, and Windows normally refuses to delete one that
    // is still open.
    out.Close();
    std::vector<AString> args;
    // The message names the table, or the kind number that is none.
    if (m_kind >= kMarker && m_kind < kDummyTableType)
      args.emplace_back(kTableNames[m_kind]);
    else
      args.push_back(AString::Format(L"%d", static_cast<int>(m_kind)));
    return fail(45154, args);
  }

  const AString separator = IsCsv(m_file) ? L"," : L"\t";
  for (const AString& line : FormatTable(*table, separator)) out.WriteLine(line);
  // The target is touched only after a successful close; the rename then replaces a file that
  // already has that name.
  if (!out.Close()) return fail(45155, {m_file});
  std::filesystem::rename(temp, target, ec);
  if (ec) return fail(45155, {m_file});
  return true;
}
