/*
 * Lists the settings of one data table column and applies edits to them, marking for the table
 * what has changed. GetColumnFacts works out the value type, the unit in force and, where known,
 * the range of the data, from either a curve or the primary sweep. ListProps uses these facts to
 * choose the rows, and ApplyToAttributeWithCommand uses them to read the typed numbers back.
 * Limits are handled in SI and shown in the unit in force, so both directions must use the same
 * unit.
 */
#include "properties/CDataTableDataProperty.h"

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropList.h"
#include "kxpost/column/Column.h"
#include "plot/CDataTableDataAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "plot/SettingRanges.h"
#include "properties/AppendAttributeForEdit.h"
#include "properties/PlotEnumNames.h"
#include "properties/PropRowFlags.h"
#include "properties/PropRows.h"

namespace {

// The rows of a data table column.
enum class DataColumnRow : int {
  // Numbered upward from the data table's block; kDataColumnRows gives each id its label and finds
  // the id of an edited row.
  kUnits = kDataTableRowBlock + 1,
  kDataRepresentation,
  kNumberFormat,
  kFieldWidth,
  kFieldPrecision,
  kComplexFormat,
  kSpecifyMin,
  kMin,
  kSpecifyMax,
  kMax,
  kPareTo,
  kPareToValue,
};
constexpr auto kDataColumnRows = MakePropRows<DataColumnRow>({
    {DataColumnRow::kUnits, L"Units"},
    {DataColumnRow::kDataRepresentation, L"Data Representation"},
    {DataColumnRow::kNumberFormat, L"Number Format"},
    {DataColumnRow::kFieldWidth, L"Field Width"},
    {DataColumnRow::kFieldPrecision, L"Field Precision"},
    {DataColumnRow::kComplexFormat, L"Complex Format"},
    {DataColumnRow::kSpecifyMin, L"Specify Min"},
    {DataColumnRow::kMin, L"Min"},
    {DataColumnRow::kSpecifyMax, L"Specify Max"},
    {DataColumnRow::kMax, L"Max"},
    {DataColumnRow::kPareTo, L"Pare To"},
    {DataColumnRow::kPareToValue, L"Pare To Value"},
});

}  // namespace

namespace {

// The unit type the unit library reads a chosen unit's name with: any family.
constexpr Units::UnitType kDataColumnUnitNameType = Units::kNumberType;

// Columns of these types get a Data Representation row in place of the number format, field width
// and precision rows.
bool IsDigitalValueType(int valueType) {
  return valueType == val::kIntParam || valueType == val::kCharParam ||
         valueType == val::kEnumParam;
}

// A unit without a definition gives an empty string instead of a null access.
AString DataColumnUnitString(Units::FullUnitType unit) {
  const UnitDefinition* definition = Units::GetUnitDef(unit);
  return definition ? definition->GetUnitString() : AString();
}

// The choices follow from the type of the given unit. A pick comes back as a position in this
// list, so the edit has to build it from the same unit as the listing did.
std::vector<AString> DataColumnUnitChoices(Units::FullUnitType unit) {
  return Units::GetTypeChoices(Units::ConvertToUnitType(unit), true);
}

// The number formats offered: the names without "Auto", which a table column does not take.
std::vector<AString> DataColumnNumberFormats() {
  // Dropping the first name moves every later one up by one place, which the Number Format edit
  // makes good by adding 1. Both rely on "Auto" being the first name.
  std::vector<AString> names = MenuChoices(&GetNumberFormatNames);
  if (!names.empty()) names.erase(names.begin());
  return names;
}

// Gives null when there is no document, when its display type manager is of another kind, or when
// the manager has no mediator.
CDataTableCurveMediator* DataTableMediatorOf(IPlotDoc* doc) {
  auto* manager =
      doc ? dynamic_cast<CDataTableDisplayTypeManager*>(doc->GetDisplayTypeManager()) : nullptr;
  return manager ? manager->GetDataTableMediator() : nullptr;
}

// The shown value of a limit: the stored one, or the data's while none was given.
double DataColumnShownLimit(const Value& stored, bool specified, bool rangeKnown, double range) {
  // With a stored 0, no given limit and data known to start at 0.002, the result is 0.002. Once a
  // limit is given the stored value wins, and it is also the fallback while the range is unknown.
  return !specified && rangeKnown ? range : stored.GetValue();
}

// A number row's value in SI from the unit it is typed in; false for another row.
bool DataColumnNumberInSI(double& si, const Property& row, Units::FullUnitType unit) {
  // For a column in mA, a typed 5 becomes 0.005.
  const auto* np = dynamic_cast<const NumberProp*>(&row);
  if (!KX_ASSERT_TEXT(np, "np")) return false;
  si = Units::ConvertToSI(np->GetNumber(), unit);
  return true;
}

// One limit of the column: its specify flag, its value and whether the value was given.
struct DataColumnLimit {
  // The flags and the value are references, so a change made through a copy of this struct reaches
  // the attribute being edited; the struct must not outlive it. The range is a plain copy of the
  // data's bound in SI.
  bool& specify;
  Value& value;
  bool& specified;
  double range;
};

}  // namespace

CDataTableDataProperty::CDataTableDataProperty(IPlotDoc* doc, IPlotDataSource* source,
                                               const IPlotDrawing* drawing)
    : DataTableTabProperty(doc, source, DrawingOf(drawing), kDataFilterTab) {}

CDataTableDataProperty::~CDataTableDataProperty() = default;

AString CDataTableDataProperty::GetDisplayName() const { return NameAfterOwner(GetDrawingName()); }

CDataTableDataAttribute* CDataTableDataProperty::GetAttributeForEdit() const {
  IPlotDataSource* source = GetDataSource();
  if (!source) return nullptr;
  // Looked up by the source's ID, the same key ListProps reads with.
  return AttributeForEdit<CDataTableDataAttribute>(GetPlotDoc(), source->GetID());
}

CDataTableDataProperty::ColumnFacts CDataTableDataProperty::GetColumnFacts(
    const CDataTableDataAttribute& attribute) const {
  ColumnFacts facts;
  const IPlotDataSource* source = GetDataSource();
  if (const auto* curve = dynamic_cast<const ICurveDataSource*>(source)) {
    // A curve without a Y column counts as an unknown type: it is listed with the number format
    // rows but gets no limits.
    facts.ownUnit = curve->GetYUnits();
    const Column* y = curve->GetYColumn();
    facts.valueType = y ? y->GetParameterType() : val::kUnknownParam;
    // A range is asked for double values alone, and GetGlobalRange itself says whether it had one
    // to give.
    if (const auto* drawing = dynamic_cast<const CDataTableCurveDrawing*>(GetDrawing());
        drawing && facts.valueType == val::kDoubleParam)
      facts.rangeKnown = drawing->GetGlobalRange(facts.min, facts.max);
  } else if (const auto* sweep = dynamic_cast<const CDataTablePrimarySweepDataSource*>(source)) {
    facts.isPrimarySweep = true;
    facts.ownUnit = sweep->GetDisplayUnits();
    facts.valueType = sweep->IsReal() ? val::kDoubleParam : val::kComplexParam;
    if (facts.valueType == val::kDoubleParam)
      facts.rangeKnown = sweep->GetRange(facts.min, facts.max);
  }
  // knone in the attribute means that no unit was chosen, so the source's own applies. A column of
  // a source in mV stays in mV until, say, V is stored.
  facts.unitInForce = attribute.m_units == Units::knone ? facts.ownUnit : attribute.m_units;
  return facts;
}

// True just for the primary sweep's column in a transposed table; a missing mediator or table
// drawing counts as not transposed.
bool CDataTableDataProperty::MustAnnounceFormatEdits() const {
  if (!dynamic_cast<const CDataTablePrimarySweepDataSource*>(GetDataSource())) return false;
  const CDataTableCurveMediator* mediator = DataTableMediatorOf(GetPlotDoc());
  const CDataTableDrawing* table = mediator ? mediator->GetDataTableDrawing() : nullptr;
  return table && table->IsTransposed();
}

void CDataTableDataProperty::ListProps(PropList& list, IDesignEditorInstance*, bool listAll) {
  // Read as the column inherits it: listing makes no attribute of the column's own.
  const CDataTableDataAttribute* attribute = nullptr;
  const IPlotDoc* listedDoc = GetPlotDoc();
  const IPlotDataSource* source = GetDataSource();
  if (listedDoc && source)
    listedDoc->GetDocAttribServer().GetAttribute(&attribute, source->GetID());
  if (!attribute) return;
  const ColumnFacts facts = GetColumnFacts(*attribute);
  const Units::FullUnitType unit = facts.unitInForce;
  const bool digital = IsDigitalValueType(facts.valueType);

  // Without a unit there is no unit type to draw choices from, so the row is left out.
  if (unit != Units::knone)
    list.AddMenuProp(kDataColumnRows[DataColumnRow::kUnits], DataColumnUnitChoices(unit),
                     DataColumnUnitString(unit), kEditable);
  if (digital) {
    std::vector<AString> representations;
    // The names on offer depend on the value type, which is why the edit reads this row by text.
    GetDataRepresentationNames(representations, static_cast<val::ParameterType>(facts.valueType));
    list.AddMenuProp(kDataColumnRows[DataColumnRow::kDataRepresentation], representations,
                     DataRepresentationToString(attribute->m_dataRepresentation), kEditable);
  } else {
    list.AddMenuProp(kDataColumnRows[DataColumnRow::kNumberFormat], DataColumnNumberFormats(),
                     NumberFormatToString(attribute->m_numberFormat), kEditable);
    AddIntNumberProp(list, attribute->m_decimalFieldWidth,
                     kDataColumnRows[DataColumnRow::kFieldWidth], kEditable);
    AddIntNumberProp(list, attribute->m_decimalFieldPrecision,
                     kDataColumnRows[DataColumnRow::kFieldPrecision], kEditable);
  }
  if (facts.valueType == val::kComplexParam)
    list.AddMenuProp(kDataColumnRows[DataColumnRow::kComplexFormat],
                     MenuChoices(&GetComplexFormatNames),
                     ComplexFormatToString(attribute->m_complexFormat), kEditable);
  const IPlotDoc* doc = GetPlotDoc();
  // The rows below limit the column by value, which is offered for double values and outside
  // accumulate mode. A missing document does not hide them.
  if (facts.valueType != val::kDoubleParam || (doc && doc->GetAccumulateMode())) return;

  // Turns a stored SI value into the unit in force: 0.005 shows as 5 in mA. The number rows
  // themselves are given knone, so the edit has to apply the unit again when it reads them.
  const auto shown = [unit](double si) { return Units::ConvertFromSI(si, unit); };
  list.AddCheckboxProp(kDataColumnRows[DataColumnRow::kSpecifyMin], attribute->m_specifyMin,
                       kEditable);
  list.AddNumberProp(kDataColumnRows[DataColumnRow::kMin],
                     shown(DataColumnShownLimit(attribute->m_minValue, attribute->m_minSpecified,
                                                facts.rangeKnown, facts.min)),
                     false, Units::knone, kEditable);
  list.AddCheckboxProp(kDataColumnRows[DataColumnRow::kSpecifyMax], attribute->m_specifyMax,
                       kEditable);
  list.AddNumberProp(kDataColumnRows[DataColumnRow::kMax],
                     shown(DataColumnShownLimit(attribute->m_maxValue, attribute->m_maxSpecified,
                                                facts.rangeKnown, facts.max)),
                     false, Units::knone, kEditable);
  list.AddMenuProp(kDataColumnRows[DataColumnRow::kPareTo], MenuChoices(&GetPareToModeNames),
                   PareToModeToString(attribute->m_pareToType), kEditable);
  // listAll brings the value row in even while the chosen mode is another one.
  if (attribute->m_pareToType == CDataTableDataAttribute::kParetoValue || listAll)
    list.AddNumberProp(kDataColumnRows[DataColumnRow::kPareToValue],
                       shown(attribute->m_pareToValue.GetValue()), false, Units::knone, kEditable);
}

bool CDataTableDataProperty::ApplyToAttributeWithCommand(IVelmarCommand*, IPlotAttribute& clone,
                                                         const Props& props,
                                                         CPlotVelmarCommandInfo* record,
                                                         long ownerID) {
  const bool announceFormats = MustAnnounceFormatEdits();
  auto* attribute = dynamic_cast<CDataTableDataAttribute*>(&clone);
  if (!KX_ASSERT_TEXT(attribute, "pDDTA")) return false;
  // Taken before a row is applied. A Units row in the same edit changes m_units but not this unit,
  // so the numbers are read in the unit they were listed in, wherever they stand among the rows.
  const ColumnFacts facts = GetColumnFacts(*attribute);
  const Units::FullUnitType unit = facts.unitInForce;

  bool applied = false;
  bool formatFlagged = false;
  // Marks the owner and counts the edit as applied in one step. Without a record the mark is
  // dropped, but the edit still counts.
  const auto flag = [&](std::size_t bit) {
    if (record) record->SetOwnerChangeFlag(ownerID, bit);
    applied = true;
  };
  // Besides the header mark this remembers that the data source has to be recorded after the loop.
  const auto flagFormat = [&] {
    flag(CDataTableDrawing::kHeadersChangedBit);
    formatFlagged = true;
  };
  // A changed limit or pare-to setting can change which rows are shown, so the table, its row
  // filter and its rows per page are all marked.
  const auto flagFilter = [&] {
    flag(CDataTableCurveMediator::kTableChangedBit);
    flag(CDataTableCurveMediator::kRowFilterChangedBit);
    flag(CDataTableCurveMediator::kRowsPerPageChangedBit);
  };
  // A number format, width or precision that changed: the table is told only when transposed.
  const auto formatEdited = [&] {
    applied = true;
    if (announceFormats) flagFormat();
  };
  // Switching a limit off also forgets that its value was given, so the next listing shows the
  // data's bound again if it is known. Switching it on with no given value starts from that bound:
  // for data from 2 to 9, ticking Specify Min stores 2. With an unknown range the flag changes
  // alone and the stored value stays.
  const auto specifyLimit = [&](const CheckboxProp& cp, DataColumnLimit limit) {
    if (cp.IsChecked() == limit.specify) return;
    limit.specify = cp.IsChecked();
    if (!limit.specify) {
      limit.specified = false;
    } else if (!limit.specified && facts.rangeKnown) {
      limit.value = Value(limit.range, unit);
      limit.specified = true;
    }
    flagFilter();
  };
  // Typing a number is enough to put a limit in force, since it sets the specify flag as well. The
  // same number again changes nothing if the limit was already on and given; if it was still the
  // data's own bound, it now becomes a given one.
  const auto setLimit = [&](const Property& row, DataColumnLimit limit) {
    double si = 0.0;
    if (!DataColumnNumberInSI(si, row, unit)) return;
    if (limit.specify && limit.specified && limit.value.GetValue() == si) return;
    limit.specify = true;
    limit.value = Value(si, unit);
    limit.specified = true;
    flagFilter();
  };
  DataColumnLimit minLimit{attribute->m_specifyMin, attribute->m_minValue,
                           attribute->m_minSpecified, facts.min};
  DataColumnLimit maxLimit{attribute->m_specifyMax, attribute->m_maxValue,
                           attribute->m_maxSpecified, facts.max};
  bool pareToSet = true;  // the pare-to value has no specify flag of its own
  // With pareToSet true, the test for an unchanged value in setLimit rests on the specified flag
  // and the value. The 0.0 plays no part, as specifyLimit, the reader of the range, is not called
  // for this one.
  DataColumnLimit pareTo{pareToSet, attribute->m_pareToValue, attribute->m_pareToValueSpecified,
                         0.0};

  // Rows are applied in the order given, and one that changes nothing leaves through continue
  // without a mark. A row whose id matches no case passes through untouched, so the result is true
  // only if a setting was changed.
  for (const Property* row : props) {
    const DataColumnRow id = kDataColumnRows.Of(*row);
    // At most one of the two casts fits a row; each case checks the one it needs before using it.
    const auto* mp = dynamic_cast<const MenuProp*>(row);
    const auto* cp = dynamic_cast<const CheckboxProp*>(row);
    switch (kDataColumnRows.Of(*row)) {
      case DataColumnRow::kUnits: {
        if (!KX_ASSERT_TEXT(mp, "mp")) continue;
        const std::vector<AString> choices = DataColumnUnitChoices(unit);
        // The cast to an unsigned type turns a negative index such as -1 into a very large one, so
        // the single test below refuses both ends.
        const auto index = static_cast<std::size_t>(mp->GetSelectedIndex());
        if (index >= choices.size()) continue;
        const Units::FullUnitType chosen =
            Units::GetFullUnitType(choices[index], kDataColumnUnitNameType);
        if (chosen == unit) continue;
        attribute->m_units = chosen;
        flagFormat();
        break;
      }
      case DataColumnRow::kNumberFormat: {
        if (!KX_ASSERT_TEXT(mp, "mp")) continue;
        // The menu lacks the first format name, so its position 0 is position 1 of the full list.
        const ENumberFormat format = NumberFormatFromMenuIndex(mp->GetSelectedIndex() + 1);
        if (format == attribute->m_numberFormat) continue;
        attribute->m_numberFormat = format;
        formatEdited();
        break;
      }
      case DataColumnRow::kFieldWidth:
      case DataColumnRow::kFieldPrecision: {
        int number = 0;
        // Width and precision share these steps and differ in the range they are checked against
        // and the field they set. A refused number skips this row alone; the other rows of the
        // edit still apply.
        const SettingRange& range = id == DataColumnRow::kFieldWidth ? SettingRanges::kFieldWidth
                                                                     : SettingRanges::kPrecision;
        if (!GetSettingFromNumberProp(number, *row, range)) continue;
        int& stored = id == DataColumnRow::kFieldWidth ? attribute->m_decimalFieldWidth
                                                       : attribute->m_decimalFieldPrecision;
        if (number == stored) continue;
        stored = number;
        formatEdited();
        break;
      }
      case DataColumnRow::kComplexFormat: {
        if (!KX_ASSERT_TEXT(mp, "mp")) continue;
        const int format = ComplexFormatFromMenuIndex(mp->GetSelectedIndex());
        if (format == attribute->m_complexFormat) continue;
        attribute->m_complexFormat = format;
        // Marked whether or not the table is transposed, unlike a change of number format, width
        // or precision.
        flagFormat();
        break;
      }
      case DataColumnRow::kSpecifyMin:
      case DataColumnRow::kSpecifyMax: {
        if (!KX_ASSERT_TEXT(cp, "cp")) continue;
        specifyLimit(*cp, id == DataColumnRow::kSpecifyMin ? minLimit : maxLimit);
        break;
      }
      case DataColumnRow::kMin:
      case DataColumnRow::kMax: {
        setLimit(*row, id == DataColumnRow::kMin ? minLimit : maxLimit);
        break;
      }
      case DataColumnRow::kPareTo: {
        if (!KX_ASSERT_TEXT(mp, "mp")) continue;
        const int type = PareToModeFromMenuIndex(mp->GetSelectedIndex());
        if (type == attribute->m_pareToType) continue;
        attribute->m_pareToType = type;
        flagFilter();
        break;
      }
      case DataColumnRow::kPareToValue: {
        setLimit(*row, pareTo);
        break;
      }
      case DataColumnRow::kDataRepresentation: {
        if (!KX_ASSERT_TEXT(mp, "mp")) continue;
        const DataRepresentationType representation =
            GetDataRepresentationType(mp->GetSelectedText());
        if (representation == attribute->m_dataRepresentation) continue;
        attribute->m_dataRepresentation = representation;
        // The table alone is marked: the values are written differently, but the limits that
        // filter the rows stay as they were.
        flag(CDataTableCurveMediator::kTableChangedBit);
        break;
      }
    }
  }
  // Done once after the loop, however many format rows changed. Unit and complex format edits
  // always lead here when there is a record; number format, width and precision do so only if
  // announceFormats was true.
  if (formatFlagged && record) record->RecordEditedDataSource(GetDataSource(), ownerID);
  return applied;
}

int CDataTableDataProperty::GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) {
  CDataTableDataAttribute* attribute = GetAttributeForEdit();
  // Without an attribute nothing is added. The returned count is the size of the whole vector,
  // including entries it held before the call.
  if (KX_ASSERT_TEXT(attribute, "pDDTA")) attributes.push_back(attribute);
  return static_cast<int>(attributes.size());
}
