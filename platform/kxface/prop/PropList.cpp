/*
 * Builds, copies, saves and searches the rows of a list. The Add methods make a row of the fitting
 * class and pass it to Append, which sets its id and takes ownership. Write stores each row's
 * kind, label, flags and text, and Read builds new rows from these. Ids are not saved, so rows
 * that were read back have to be found by label.
 */
#include "kxface/prop/PropList.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/TextProp.h"
#include "kxface/prop/ValueProp.h"

PropList::PropList(int undoableState) : m_undoableState(undoableState) {}

PropList::~PropList() = default;

PropList::PropList(const PropList& other) : m_undoableState(other.m_undoableState) {
  for (const auto& row : other.m_rows) m_rows.push_back(row->Clone());
}

PropList& PropList::operator=(const PropList& other) {
  if (this == &other) return *this;
  // The clones are gathered aside first, so an exception while cloning leaves this list with its
  // old rows.
  std::vector<std::unique_ptr<Property>> rows;
  for (const auto& row : other.m_rows) rows.push_back(row->Clone());
  m_rows = std::move(rows);
  m_undoableState = other.m_undoableState;
  return *this;
}

// Append sets the id of whatever row it takes, so the source's id is passed along. The clone
// exists before the list grows, so the source may be a row of this same list.
Property& PropList::AddClone(const Property& row) { return Append(row.Clone(), row.GetId()); }

void PropList::Write(io::CBlock& parent, const AString& key) const {
  io::CBlockPtr list(key);
  for (const auto& row : m_rows) {
    io::CBlockPtr item(L"Property");
    // DoDataExchange works on variables in both directions, with false for writing and true for
    // reading, so the row's values are copied into locals first.
    int kind = row->GetKind();
    AString name = row->PropertyName();
    unsigned flags = row->GetFlags().GetRaw();
    AString value = row->GetValueText();
    io::DoDataExchange(*item, false, L"Kind", kind);
    io::DoDataExchange(*item, false, L"Name", name);
    io::DoDataExchange(*item, false, L"Flags", flags);
    io::DoDataExchange(*item, false, L"Value", value);
    // Only value rows save their unit separately, because Read needs it to set up the value before
    // it takes the text. A number row's unit is not stored on its own.
    if (const auto* valueRow = dynamic_cast<const ValueProp*>(row.get())) {
      int unit = valueRow->GetValue().GetUnits();
      io::DoDataExchange(*item, false, L"Unit", unit);
    }
    *list << item;
  }
  parent << list;
}

io::ReadError PropList::Read(const io::CBlock& parent, int mergeState, const AString& key) {
  KX_ASSERT(mergeState == 1 && "a read list replaces the rows");
  io::CBlockPtr list(key);
  parent >> list;
  // A missing block leaves the present rows untouched, while a block that is found but empty
  // clears them.
  if (!parent.Found()) return io::kReadNotFound;
  io::CReadError result;
  std::vector<std::unique_ptr<Property>> rows;
  for (const auto& entry : *list) {
    // This check has to come before the cast below, which takes the entry to be a block.
    if (!entry->IsBlock()) {
      result += io::kReadNotTaken;
      continue;
    }
    io::CBlock item(static_cast<const io::CBlock&>(*entry));
    int kind = 0;
    AString name, value;
    unsigned flags = 0;
    // Each row has its own result, so a failure in an earlier row does not cause this one to be
    // dropped.
    io::CReadError rowResult;
    rowResult += io::DoDataExchange(item, true, L"Kind", kind);
    rowResult += io::DoDataExchange(item, true, L"Name", name);
    rowResult += io::DoDataExchange(item, true, L"Flags", flags);
    rowResult += io::DoDataExchange(item, true, L"Value", value);
    const PropFlags rowFlags = MakePropFlags(flags);
    std::unique_ptr<Property> row;
    if (kind == kTextPropKind) {
      row = std::make_unique<TextProp>(name, value, rowFlags, nullptr);
    } else if (kind == kValuePropKind) {
      int unit = Units::knone;
      rowResult += io::DoDataExchange(item, true, L"Unit", unit);
      // The value starts as 0 in the saved unit, so that the text is then read by a row that
      // already has its unit.
      row = std::make_unique<ValueProp>(name, Value(0.0, static_cast<Units::FullUnitType>(unit)),
                                        rowFlags, nullptr);
      if (!row->SetValueText(value)) rowResult += io::kReadNotTaken;
    } else {
      // Check box, menu, colour, number and button rows also come back as plain Property objects
      // that carry the kind number and the text. Code that needs the derived class must test for
      // it and not cast on the kind alone.
      row = std::make_unique<Property>(kind, name, value, rowFlags);
    }
    result += rowResult;
    // The failure is already in the result. If the second of three rows fails, the first and third
    // are kept in their order and the caller still learns of it.
    if (rowResult != io::kReadOK) continue;
    rows.push_back(std::move(row));
  }
  m_rows = std::move(rows);
  return result;
}

// The reference is taken before the move, which leaves the pointer null. It stays valid while the
// list grows, because the vector moves pointers and not the rows; Clear, Read or an assignment to
// the list ends it.
template <class Row>
Row& PropList::Append(std::unique_ptr<Row> row, int id) {
  row->SetId(id);
  Row& added = *row;
  m_rows.push_back(std::move(row));
  return added;
}

CheckboxProp& PropList::AddCheckboxProp(const PropName& name, bool checked, PropFlags flags) {
  return Append(std::make_unique<CheckboxProp>(name.label, checked, flags), name.id);
}

ColorProp& PropList::AddColorProp(const PropName& name, long color, PropFlags flags) {
  return Append(std::make_unique<ColorProp>(name.label, color, flags), name.id);
}

NumberProp& PropList::AddNumberProp(const PropName& name, double value, bool integerValued,
                                    Units::FullUnitType unit, PropFlags flags) {
  return Append(std::make_unique<NumberProp>(name.label, value, integerValued, unit, flags),
                name.id);
}

MenuProp& PropList::AddMenuProp(const PropName& name, const std::vector<AString>& choices,
                                const AString& current, PropFlags flags) {
  return Append(std::make_unique<MenuProp>(name.label, choices, current, flags), name.id);
}

TextProp& PropList::AddTextProp(const PropName& name, const AString& text, PropFlags flags,
                                IPropEditClient* client) {
  return Append(std::make_unique<TextProp>(name.label, text, flags, client), name.id);
}

ValueProp& PropList::AddValueProp(const PropName& name, const Value& value, PropFlags flags,
                                  IPropEditClient* client) {
  return Append(std::make_unique<ValueProp>(name.label, value, flags, client), name.id);
}

// The client now belongs to the row, so the caller must neither delete it nor give it to a second
// row.
ButtonProp& PropList::AddButtonProp(const PropName& name, IButtonPropClient* client,
                                    const AString& buttonText, PropFlags flags) {
  return Append(std::make_unique<ButtonProp>(name.label, std::unique_ptr<IButtonPropClient>(client),
                                             buttonText, flags),
                name.id);
}

Property& PropList::AddProp(int kind, const PropName& name, const AString& valueText,
                            PropFlags flags) {
  return Append(std::make_unique<Property>(kind, name.label, valueText, flags), name.id);
}

bool PropList::DoesPropExist(const AString& name) const { return FindProp(name) != nullptr; }

// Ids play no part in the search. When two rows share a label, the later one is reached only by
// index. The list still owns the row it answers.
Property* PropList::FindProp(const AString& name) const {
  for (const auto& row : m_rows)
    if (row->PropertyName() == name) return row.get();
  return nullptr;
}
