#pragma once
// The rows of a property-list page bound to the fields of its stored record: each row names the
// record field its value comes from and goes to (none for headings).
#include <vector>

#include "properties/CPropertyListPage.h"
#include "properties/PlotV2Registry.h"

template <class Record>
struct PropertyListBinding {
  CPropertyListPage::Row row;
  COLORREF Record::*color = nullptr;
  LOGFONTA Record::*font = nullptr;
  bool Record::*check = nullptr;
  int Record::*number = nullptr;
  AString Record::*text = nullptr;

  // A record smaller than a field's type holds no such field, so a row's pointer to one is
  // always null; its reads and writes are not compiled, or the optimiser would see an access
  // reaching past the record's end on a path no row takes.
  template <class Field>
  static constexpr bool kHolds = sizeof(Field) <= sizeof(Record);

  static std::vector<CPropertyListPage::Row> RowsOf(const std::vector<PropertyListBinding>& rows) {
    std::vector<CPropertyListPage::Row> out;
    for (const PropertyListBinding& binding : rows) out.push_back(binding.row);
    return out;
  }
  static void ToValues(const Record& record, const std::vector<PropertyListBinding>& rows,
                       CPropertyListPage::Values& values) {
    values.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const PropertyListBinding& b = rows[i];
      CPropertyListPage::Value& v = values[i];
      if (b.color) v.color = record.*b.color;
      if constexpr (kHolds<LOGFONTA>)
        if (b.font) v.font = record.*b.font;
      if (b.check) v.checked = record.*b.check;
      if (b.number) v.number = record.*b.number;
      if constexpr (kHolds<AString>)
        if (b.text) v.text = record.*b.text;
    }
  }
  // Lays the values over the record; fields no row shows keep theirs.
  static void FromValues(const CPropertyListPage::Values& values,
                         const std::vector<PropertyListBinding>& rows, Record& record) {
    for (std::size_t i = 0; i < rows.size() && i < values.size(); ++i) {
      const PropertyListBinding& b = rows[i];
      const CPropertyListPage::Value& v = values[i];
      if (b.color) record.*b.color = v.color;
      if constexpr (kHolds<LOGFONTA>)
        if (b.font) record.*b.font = v.font;
      if (b.check) record.*b.check = v.checked;
      if (b.number) record.*b.number = v.number;
      if constexpr (kHolds<AString>)
        if (b.text) record.*b.text = v.text;
    }
  }

  // A page's values from the stored record that `read` fills.
  static void ReadStored(void (PlotV2Registry::*read)(Record&) const,
                         const std::vector<PropertyListBinding>& rows,
                         CPropertyListPage::Values& values) {
    Record record;
    (PlotV2Registry::Instance().*read)(record);
    ToValues(record, rows, values);
  }
  // Stores a page's values: the stored record first, so that fields without a row keep their
  // stored values.
  static void WriteStored(void (PlotV2Registry::*read)(Record&) const,
                          bool (PlotV2Registry::*write)(const Record&),
                          const std::vector<PropertyListBinding>& rows,
                          const CPropertyListPage::Values& values) {
    Record record;
    (PlotV2Registry::Instance().*read)(record);
    FromValues(values, rows, record);
    (PlotV2Registry::Instance().*write)(record);
  }
};

// The stored items kept by name (axes, grids): row i is the item of the i-th name.
template <class Record>
struct NamedItemRows {
  using Binding = PropertyListBinding<Record>;
  using Reader = void (PlotV2Registry::*)(Record&) const;
  using Writer = bool (PlotV2Registry::*)(const Record&);

  static void Read(const AString& name, Reader read, const std::vector<Binding>& columns,
                   CPropertyListPage::Values& values) {
    Record record;
    record.m_name = name;
    (PlotV2Registry::Instance().*read)(record);
    Binding::ToValues(record, columns, values);
  }
  // Stored under the row's own name, whatever a paste brought.
  static void Write(const AString& name, Writer write, const std::vector<Binding>& columns,
                    const CPropertyListPage::Values& values) {
    Record record;
    Binding::FromValues(values, columns, record);
    record.m_name = name;
    (PlotV2Registry::Instance().*write)(record);
  }
};
