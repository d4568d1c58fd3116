#pragma once
// A page of the defaults sheet whose category is one stored record: its rows are bound to the
// record's fields, and the registry's reader, writer and restore of the category load, store
// and reset it. A page gives its bindings, its category's three operations and how its columns
// are fitted.
#include <initializer_list>
#include <vector>

#include "properties/CPropertyListPage.h"
#include "properties/PlotV2Registry.h"
#include "properties/PropertyListBinding.h"

// How a page fits its grid's columns (see CPropertyListPage).
enum class PageFit {
  kOnce,                     // once, after setting the grid up
  kAfterLoading,             // after every load
  kAfterLoadingAndColorEdit  // after every load, and the description column after a colour edit
};

template <class Record>
class StoredRecordPage : public CPropertyListPage {
 public:
  using Binding = PropertyListBinding<Record>;
  using Bindings = std::vector<Binding>;
  // The registry's operations of the page's category.
  struct Category {
    void (PlotV2Registry::*read)(Record&) const;
    bool (PlotV2Registry::*write)(const Record&);
    bool (PlotV2Registry::*restore)();
  };

  // The bindings joined in order (a page built of shared groups of rows).
  static Bindings Join(std::initializer_list<Bindings> groups) {
    Bindings all;
    for (const Bindings& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
  }

 protected:
  // The bindings must outlive the page (each page keeps them in a function-local static).
  StoredRecordPage(UINT dialogID, UINT gridID, const Bindings& bindings, Category category,
                   PageFit fit = PageFit::kOnce)
      : CPropertyListPage(dialogID, gridID),
        m_bindings(bindings),
        m_rows(Binding::RowsOf(bindings)),
        m_category(category),
        m_fit(fit) {}

  const std::vector<Row>& GetRows() const override { return m_rows; }
  void ReadStored(Values& values) const override {
    Binding::ReadStored(m_category.read, m_bindings, values);
  }
  void WriteStored(const Values& values) const override {
    Binding::WriteStored(m_category.read, m_category.write, m_bindings, values);
  }
  void RestoreStored() const override { (PlotV2Registry::Instance().*m_category.restore)(); }
  bool FitsAfterLoading() const override { return m_fit != PageFit::kOnce; }
  bool RefitsAfterColorChange() const override {
    return m_fit == PageFit::kAfterLoadingAndColorEdit;
  }

 private:
  const Bindings& m_bindings;
  const std::vector<Row> m_rows;
  const Category m_category;
  const PageFit m_fit;
};

// The rows the legend and the marker table pages share: the body text, the background, the
// border and the grid colour.
template <class Record>
std::vector<PropertyListBinding<Record>> TableLookBindings() {
  return {
      {.row = {L"Text Color", CPropertyListPage::kColorRow}, .color = &Record::m_textColor},
      {.row = {L"Text Font", CPropertyListPage::kFontRow, L"Edit Text Font"},
       .font = &Record::m_textFont},
      {.row = {L"Background Color", CPropertyListPage::kColorRow}, .color = &Record::m_bgColor},
      {.row = {L"Border Line Color", CPropertyListPage::kColorRow},
       .color = &Record::m_borderLineColor},
      {.row = {L"Border Line Width",
               CPropertyListPage::kNumberRow,
               nullptr,
               {},
               2,
               &SettingRanges::kLineWidth},
       .number = &Record::m_borderLineWidth},
      {.row = {L"Grid Color", CPropertyListPage::kColorRow}, .color = &Record::m_gridColor},
  };
}

// The "Header Row" heading and the title text's colour and font, last on those pages.
template <class Record>
std::vector<PropertyListBinding<Record>> HeaderRowBindings() {
  return {
      {.row = {L"Header Row", CPropertyListPage::kHeadingRow}},
      {.row = {L"Text Color", CPropertyListPage::kColorRow}, .color = &Record::m_textTitleColor},
      {.row = {L"Text Font", CPropertyListPage::kFontRow, L"Edit Font"},
       .font = &Record::m_textTitleFont},
  };
}
