/*
 * Builds and fills the table of differences and slopes between the two markers of each pair.
 * RebuildContents lays out the columns from the render attribute and the coordinate's names, notes
 * in m_tableColumnOf where each quantity went, and then fills each row through FillAttachedRow or
 * FillFreeRow. These write their quantities through PutValue, which finds the column in that map,
 * so the layout has to come first. Delta, Slope and InvSlope give no value when units differ, and
 * QuotientUnit chooses its text by the same cases as the quotient itself. The data dump gets the
 * same table over a marker list of its own.
 */
#include "tables/CDeltaMarkerLegendDrawing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <set>

#include "attributes/CBodeDeltaMarkerRenderAttribute.h"
#include "attributes/CCartesianDeltaMarkerRenderAttribute.h"
#include "attributes/CNyquistDeltaMarkerRenderAttribute.h"
#include "attributes/CPolarDeltaMarkerRenderAttribute.h"
#include "attributes/CSmithDeltaMarkerRenderAttribute.h"
#include "attributes/MarkerColumn.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "plot/BasePlotDataSource.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerHighlightData.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IMarkerMgr.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "tables/CDeltaMarkerNameCell.h"
#include "tables/CMarkerLegendDrawing.h"
#include "tables/TablePropertyServers.h"

namespace {

// Whether one of the attribute's maps (IsDeltaColumnShown, IsSlopeColumnShown,
// IsInvertSlopeColumnShown) shows the quantity's column. Every quantity the coordinate services
// name is a marker column: another text is a fault of the service, and no column is shown for it.
// The name that stands for every Y quantity of a Cartesian plot.
AString AllY() { return MarkerColumnName(MarkerColumn::kY); }

using ColumnQuery = bool (CDeltaMarkerRenderAttribute::*)(MarkerColumn) const;
// The member pointer lets one name lookup serve the difference, slope and inverse slope checks
// alike. The column is dereferenced only after the assertion has held, so an unknown name never
// reaches the attribute.
bool Shows(const CDeltaMarkerRenderAttribute& attribute, ColumnQuery query,
           const AString& quantity) {
  const std::optional<MarkerColumn> column = MarkerColumnOf(quantity);
  if (!KX_ASSERT(column && "the coordinate services name marker columns")) return false;
  return (attribute.*query)(*column);
}

// T selects which attribute class the server is asked for; the result is handed back as the common
// base. The pointer starts null, so a lookup that sets nothing answers null.
template <class T>
const CDeltaMarkerRenderAttribute* Lookup(const PlotAttributeServer& server, long id) {
  const T* attribute = nullptr;
  server.GetAttribute(&attribute, id);
  return attribute;
}

// The callers pass sort kind 1 for the name column and 2 for the columns of numbers.
TableColumnDescription MakeColumn(const AString& title, int sortKind) {
  TableColumnDescription column;
  column.m_headerLines = {title};
  column.m_bSortable = true;
  column.m_sortKind = sortKind;
  return column;
}

// An imaginary part smaller than the least normal double counts as none, so such a value is still
// treated as real.
bool IsComplex(const Value& v) { return std::fabs(v.GetComplexValue().imag()) >= DBL_MIN; }

// The value in its display unit, complex or real.
std::complex<double> Displayed(const Value& v) {
  // A zero imaginary part bypasses the conversion because a unit with an offset would make
  // something of it: 0 K converts to -273.15 degrees Celsius, and a real value would turn complex.
  const std::complex<double> si = v.GetComplexValue();
  return {Units::ConvertFromSI(si.real(), v.GetUnits()),
          si.imag() == 0.0 ? 0.0 : Units::ConvertFromSI(si.imag(), v.GetUnits())};
}

// b - a; 0 where that is within the round-off of the operands (two markers at one angle, each
// reached by its own arithmetic), so no digits of noise read as a difference.
double Difference(double a, double b) {
  // The limit is relative to the larger operand: 16 epsilon is about 3.6e-15, so at 100 a
  // difference of 1e-13 becomes 0 while 1e-12 is kept. With both operands 0 the limit is 0 and the
  // difference is 0 anyway.
  const double d = b - a;
  constexpr double kRoundOff = 16.0 * std::numeric_limits<double>::epsilon();
  return std::fabs(d) <= kRoundOff * std::max(std::fabs(a), std::fabs(b)) ? 0.0 : d;
}

// Two values of one quantity (volts and volts, whatever their prefixes): their ratio is a plain
// number.
bool OneQuantity(const Value& a, const Value& b) {
  // Values without any unit type are excluded here, even when both lack one. Two values of the
  // plain number type do pass.
  const Units::UnitType type = Units::ConvertToUnitType(a.GetUnits());
  return type != Units::kNoneType && type == Units::ConvertToUnitType(b.GetUnits());
}

// A missing unit and the plain number type both count as having no unit.
bool HasUnit(const Value& v) {
  const Units::UnitType type = Units::ConvertToUnitType(v.GetUnits());
  return type != Units::kNoneType && type != Units::kNumberType;
}

// The unit of a value's quantity without a prefix (V for mV).
Units::FullUnitType Unprefixed(const Value& v) {
  return Units::GetFullUnitType(Units::ConvertToUnitType(v.GetUnits()), 0);
}

// A quotient of a quantity and a plain number, either way round, is a quantity of the one unit
// (volts per step, per volt): its differences divide in SI, so that its text takes the prefix
// that suits it, not the display's of its operand (2.0000mV, not 2000.0000uV).
bool OneSideHasUnit(const Value& numerator, const Value& denominator) {
  // Exactly one side must have a unit; with two or none, this case does not apply.
  if (HasUnit(numerator) == HasUnit(denominator)) return false;
  // Only a unit that scales its SI value (mV, us), not one that shifts it (degrees Celsius) or
  // maps it otherwise (dBm): its differences are then the SI differences scaled.
  const Units::FullUnitType unit = (HasUnit(numerator) ? numerator : denominator).GetUnits();
  // Three probes tell a pure scale: 0 must stay 0, 2 must give exactly twice what 1 gives, and the
  // factor must be finite and positive. Millivolts give 0, 0.001 and 0.002 and pass; degrees
  // Celsius fail at once because 0 becomes 273.15.
  const double one = Units::ConvertToSI(1.0, unit);
  return Units::ConvertToSI(0.0, unit) == 0.0 && Units::ConvertToSI(2.0, unit) == 2.0 * one &&
         std::isfinite(one) && one > 0.0;
}

// The quotient of two display-unit differences, without unit; of two SI differences for values
// of one quantity, which then divide to a plain number, and for a quantity and a plain number,
// in the quantity's unit without a prefix over a plain number; none for a zero denominator.
std::optional<Value> Quotient(const Value& n1, const Value& n2, const Value& d1, const Value& d2) {
  // One complex operand makes the whole side complex, since the difference then has an imaginary
  // part even if the other operand is real.
  const bool complexN = IsComplex(n1) || IsComplex(n2);
  const bool complexD = IsComplex(d1) || IsComplex(d2);
  const bool oneSide = OneSideHasUnit(n1, d1);
  // Only a numerator's unit can be carried by the value. With the unit in the denominator the
  // result stays a bare number, and QuotientUnit supplies the "per" text.
  const Units::FullUnitType unit = oneSide && HasUnit(n1) ? Unprefixed(n1) : Units::knone;
  const bool si = OneQuantity(n1, d1) || oneSide;
  // Numerator and denominator go through the same choice of SI or display numbers. From 2 mV to 8
  // mV over 1 us to 3 us the display numbers give 6 / 2 = 3, to be read as mV/us; over plain
  // numbers 1 to 4 the SI numbers give 0.006 / 3 = 0.002 V.
  const auto in = [si](const Value& v) { return si ? v.GetComplexValue() : Displayed(v); };
  const std::complex<double> dn = in(n2)-in(n1);
  const std::complex<double> dd = in(d2)-in(d1);
  // On a side that counts as real, an imaginary remnant below the IsComplex threshold is dropped
  // here so that it cannot leak into a complex quotient.
  const std::complex<double> numerator = complexN ? dn : std::complex<double>(dn.real(), 0.0);
  const std::complex<double> denominator = complexD ? dd : std::complex<double>(dd.real(), 0.0);
  // The test covers complex denominators by their magnitude, and it must come before either
  // division. Two markers at the same X therefore have no slope.
  if (std::abs(denominator) < DBL_MIN) return std::nullopt;
  if (complexN || complexD) return Value(numerator / denominator, unit);
  return Value(numerator.real() / denominator.real(), unit);
}

// The delta markers the data dump lists, under the legend's id so that the table takes the
// legend's look.
class DumpLegendSource : public IMarkerLegendDataSource, public BasePlotDataSource {
 public:
  // The legend itself is not kept: only its id and name are taken, along with the list of delta
  // markers, which this source then owns.
  DumpLegendSource(const IMarkerLegendDataSource& legend, std::vector<long> deltaIDs)
      : BasePlotDataSource(legend.GetID(), legend.GetName()), m_ids(std::move(deltaIDs)) {}
  int GetMarkerIDs(std::vector<long>& ids) const override {
    ids = m_ids;
    return static_cast<int>(ids.size());
  }
  bool IsDeltaMarkerLegend() const override { return true; }
  AString GetItemName() const override { return L"DumpLegendSource"; }
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitMarkerLegend(*this); }

 private:
  std::vector<long> m_ids;
};

// Holds the source in a base class of its own so that it exists before the table does. Bases are
// built in the order they are declared and destroyed in reverse, so the source also outlives the
// table part that points to it.
struct DumpSource {
  std::unique_ptr<DumpLegendSource> m_source;
};

// The delta-marker table over the dump's own source, which it keeps.
class DumpDeltaMarkerTable : private DumpSource, public CDeltaMarkerLegendDrawing {
 public:
  // m_source can already be read in the second initializer because DumpSource stands first in the
  // base list. Swapping the two bases would pass a null source to a constructor that fills the
  // table at once.
  DumpDeltaMarkerTable(IPlotDoc& doc, std::unique_ptr<DumpLegendSource> source)
      : DumpSource{std::move(source)},
        CDeltaMarkerLegendDrawing(doc.GetDrawingIDForSource(*m_source, id::invalidID),
                                  m_source.get(), &doc) {}
};

}  // namespace

CDeltaMarkerLegendDrawing::CDeltaMarkerLegendDrawing(long drawingID,
                                                     IMarkerLegendDataSource* markerLegendSource,
                                                     IPlotDoc* doc)
    : CTableDrawing(drawingID, doc, nullptr, 2, kColumnLinesAreHandles, kRowLinesAreHandles,
                    kFirstColumnFixed, kAllRowLines, nullptr),
      CBaseLegendDrawing(*this, markerLegendSource) {
  // The factory is optional; without one installed the table is built with no property server from
  // here.
  if (auto make = TablePropertyServers::Installed().makeDeltaMarkerTable)
    SetPropertyServer(make(doc, markerLegendSource, this));
  // During construction this call reaches this class's own RebuildContents, not an override in a
  // derived class. DumpDeltaMarkerTable relies on it to be filled as soon as it is made.
  RebuildContents();
}

CDeltaMarkerLegendDrawing::~CDeltaMarkerLegendDrawing() = default;

// The returned table owns its temporary source, so the caller has only the table to keep. The
// document is held by pointer and is not owned.
std::unique_ptr<CTableDrawing> CDeltaMarkerLegendDrawing::MakeForDataDump(
    IPlotDoc& doc, const IMarkerLegendDataSource& legend, const std::vector<long>& deltaIDs) {
  return std::make_unique<DumpDeltaMarkerTable>(
      doc, std::make_unique<DumpLegendSource>(legend, deltaIDs));
}

void CDeltaMarkerLegendDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitDeltaMarkerLegendDrawing(*this);
}

// --- Titles and arithmetic

AString CDeltaMarkerLegendDrawing::FormatDeltaTitle(const AString& text) {
  return L"Delta(" + text + L")";
}

AString CDeltaMarkerLegendDrawing::FormatSlopeTitle(const AString& text) {
  return L"Slope(" + text + L")";
}

AString CDeltaMarkerLegendDrawing::FormatInvSlopeTitle(const AString& text) {
  return L"InvSlope(" + text + L")";
}

std::optional<Value> CDeltaMarkerLegendDrawing::Delta(const Value& p, const Value& q) {
  // Values of different units have no difference: subtracting their numbers would mix units.
  if (p.GetUnits() != q.GetUnits()) {
    // The mismatch is reported and the cell is still written, since PutValue and PutValueAt pass a
    // missing value on as a null pointer.
    KX_FAIL("theVal1.GetUnits() == theVal2.GetUnits()");
    return std::nullopt;
  }
  // The subtraction is done on display numbers, not SI, because the result is shown in the same
  // unit. From 20 to 25 degrees Celsius the difference is 5, stored as the SI value that displays
  // as 5; the SI difference of 5 K would display as -268.15.
  const std::complex<double> dp = Displayed(p), dq = Displayed(q);
  const std::complex<double> d(Difference(dp.real(), dq.real()), Difference(dp.imag(), dq.imag()));
  const Units::FullUnitType unit = q.GetUnits();
  const double re = Units::ConvertToSI(d.real(), unit);
  // Two real operands give a real value, so the cell does not show a zero imaginary part.
  if (!IsComplex(p) && !IsComplex(q)) return Value(re, p.GetUnits());
  // The imaginary part is scaled alone: the unit's offset belongs to the real part only.
  const double scale = Units::ConvertToSI(1.0, unit) - Units::ConvertToSI(0.0, unit);
  return Value(std::complex<double>(re, d.imag() * scale), p.GetUnits());
}

// Y goes in as the numerator pair and X as the denominator pair; InvSlope swaps them. Each pair is
// ordered first marker, second marker, so exchanging the markers leaves the quotient unchanged.
std::optional<Value> CDeltaMarkerLegendDrawing::Slope(const Value& x1, const Value& x2,
                                                      const Value& y1, const Value& y2) {
  if (!SameUnits(x1, x2, y1, y2)) return std::nullopt;
  return Quotient(y1, y2, x1, x2);
}

std::optional<Value> CDeltaMarkerLegendDrawing::InvSlope(const Value& x1, const Value& x2,
                                                         const Value& y1, const Value& y2) {
  if (!SameUnits(x1, x2, y1, y2)) return std::nullopt;
  return Quotient(x1, x2, y1, y2);
}

// The cases follow those of Quotient in the same order, and a change to one needs the same change
// in the other. Volts over millivolts give no text, a plain number over microseconds gives "/s",
// and millivolts over microseconds give "mV/us".
AString CDeltaMarkerLegendDrawing::QuotientUnit(const Value& numerator, const Value& denominator) {
  if (OneQuantity(numerator, denominator)) return AString();
  // A unit without a definition reads as empty text, which the code below treats as having no
  // unit.
  const auto text = [](Units::FullUnitType unit) {
    const UnitDefinition* d = Units::GetUnitDef(unit);
    return d ? d->GetUnitString() : AString();
  };
  // A quantity over a plain number carries its unit in its value; a plain number over a
  // quantity reads per the quantity's unit without a prefix.
  if (OneSideHasUnit(numerator, denominator))
    return HasUnit(numerator) ? AString() : L"/" + text(Unprefixed(denominator));
  const auto displayed = [&](const Value& v) { return text(v.GetUnits()); };
  const AString over = displayed(denominator);
  const AString unit = displayed(numerator);
  // Without this check a unit over a plain number would end in a bare slash. It is reached for
  // units that OneSideHasUnit turns down, such as dBm, whose quotient carries no unit in its
  // value.
  if (over.empty()) return unit;
  return unit + L"/" + over;
}

bool CDeltaMarkerLegendDrawing::SameUnits(const Value& x1, const Value& x2, const Value& y1,
                                          const Value& y2) {
  // Both checks are evaluated before they are combined, so a mismatch in X does not keep one in Y
  // from being reported.
  const bool xs =
      x1.GetUnits() == x2.GetUnits() || KX_FAIL("theXVal1.GetUnits() == theXVal2.GetUnits()");
  const bool ys =
      y1.GetUnits() == y2.GetUnits() || KX_FAIL("theYVal1.GetUnits() == theYVal2.GetUnits()");
  return xs && ys;
}

// --- Attribute

const CDeltaMarkerRenderAttribute* CDeltaMarkerLegendDrawing::FindDeltaMarkerAttribute(
    const PlotAttributeServer& server, int coordinateKind, long sourceID) {
  // The kinds are 0 Cartesian, 1 polar, 2 Smith, 3 Nyquist and 4 Bode. The column layout and both
  // row fillers compare against the same numbers, so they have to change together.
  switch (coordinateKind) {
    case 0:
      return Lookup<CCartesianDeltaMarkerRenderAttribute>(server, sourceID);
    case 1:
      return Lookup<CPolarDeltaMarkerRenderAttribute>(server, sourceID);
    case 2:
      return Lookup<CSmithDeltaMarkerRenderAttribute>(server, sourceID);
    case 3:
      return Lookup<CNyquistDeltaMarkerRenderAttribute>(server, sourceID);
    case 4:
      return Lookup<CBodeDeltaMarkerRenderAttribute>(server, sourceID);
    default:
      return nullptr;
  }
}

// The server pointer is set only by GetAttributeKey, so it is dereferenced only when that call
// succeeds.
const CDeltaMarkerRenderAttribute* CDeltaMarkerLegendDrawing::GetDeltaAttribute(
    IPlotRefreshContext* context) const {
  const PlotAttributeServer* server = nullptr;
  int kind = 0;
  long sourceID = 0;
  return GetAttributeKey(context, server, kind, sourceID)
             ? FindDeltaMarkerAttribute(*server, kind, sourceID)
             : nullptr;
}

// Falls back to the default table look when no delta-marker attribute is found, so callers need
// not handle that case here.
const CTableRenderAttribute* CDeltaMarkerLegendDrawing::GetTableRenderAttribute(
    IPlotRefreshContext* context) const {
  const CDeltaMarkerRenderAttribute* attribute = GetDeltaAttribute(context);
  return attribute ? &attribute->GetTableAttribute() : CTableRenderAttribute::GetDefault();
}

// --- Rows

const IMarkerDataSource* CDeltaMarkerLegendDrawing::FindMarker(long id) const {
  const IPlotDoc* doc = GetPlotDoc();
  return doc ? doc->GetDataModel().GetMarkerMgr().GetMarkerDataSourceByID(id) : nullptr;
}

void CDeltaMarkerLegendDrawing::CollectPairs(std::vector<Pair>& pairs) const {
  pairs.clear();
  std::vector<const IBaseMarkerDataSource*> items;
  GetListedItems(items);
  for (const IBaseMarkerDataSource* item : items) {
    // The list may hold other kinds of marker items; those are passed over.
    const auto* delta = dynamic_cast<const IDeltaMarkerDataSource*>(item);
    if (!delta) continue;
    long first = id::invalidID;
    long second = id::invalidID;
    delta->GetMarkerIDs(first, second);
    Pair pair{delta, FindMarker(first), FindMarker(second)};
    if (!pair.first || !pair.second) continue;
    // Curves are checked only when both markers are attached, because such a pair goes to
    // FillAttachedRow, which reads values from both curves. A pair with even one free marker stays
    // in the list and goes to FillFreeRow.
    if (pair.first->IsAttachedToDrawing() && pair.second->IsAttachedToDrawing() &&
        (!FindCurveDrawingOf(*pair.first) || !FindCurveDrawingOf(*pair.second)))
      continue;
    pairs.push_back(pair);
  }
}

// Uses the same test for attached pairs as RebuildContents does when it picks the row filler. The
// set keeps a curve once, even when both markers of a pair sit on it.
std::set<long> CDeltaMarkerLegendDrawing::GetSweepCurveIDs() const {
  std::vector<Pair> pairs;
  CollectPairs(pairs);
  std::set<long> curves;
  for (const Pair& pair : pairs) {
    if (!pair.first->IsAttachedToDrawing() || !pair.second->IsAttachedToDrawing()) continue;
    curves.insert(pair.first->GetCurveID());
    curves.insert(pair.second->GetCurveID());
  }
  return curves;
}

// The early returns, for a missing attribute or a coordinate without names, come before anything
// is changed, so the table then keeps its previous columns and rows.
void CDeltaMarkerLegendDrawing::RebuildContents() {
  const CDeltaMarkerRenderAttribute* attribute = GetDeltaAttribute();
  if (!attribute) return;
  const IPlotCoordinate& coordinate = *GetPlotDoc()->GetPlotCoordinate();
  std::vector<CartesianCoordinateName> names;
  if (coordinate.GetCoordinateNames(names) == 0) return;
  std::vector<Pair> pairs;
  CollectPairs(pairs);

  const int kind = coordinate.GetCoordinateKind();
  // The name column has to be first: both row fillers put the name cell into column 0, and
  // FillAttachedRow takes a sweep column of 0 or less as absent.
  std::vector<TableColumnDescription> columns{MakeColumn(L"Name", 1)};
  std::vector<AString> sweeps;
  if (attribute->GetShowDeltaPrimarySweep() && GetSweepNames(sweeps) > 0) {
    // Sweep columns are not entered in m_tableColumnOf; FillAttachedRow asks GetSweepColumn for
    // their position instead.
    for (const AString& sweep : sweeps) columns.push_back(MakeColumn(FormatDeltaTitle(sweep), 2));
  }
  // The values go into their columns by the quantity's marker column and the part of the pair
  // it shows, whatever the headers read (a sweep may be named as a coordinate is).
  for (auto& part : m_tableColumnOf) part.fill(-1);
  // Adds one column and notes its index, which is the number of columns before the push: after the
  // name and one sweep column, the first quantity gets index 2.
  const auto numeric = [&](ColumnPart part, const AString& quantity) {
    const std::optional<MarkerColumn> column = MarkerColumnOf(quantity);
    if (column) {
      int& at = m_tableColumnOf[static_cast<std::size_t>(part)][static_cast<std::size_t>(*column)];
      // Should a quantity come twice for one part, the map keeps the first column.
      if (at < 0) at = static_cast<int>(columns.size());
    }
    columns.push_back(MakeColumn(Title(part, quantity), 2));
  };
  // Outside Cartesian plots each coordinate name has its own difference column. A Cartesian plot
  // has one for X, the first name, and one shared by all its Y quantities, however many Y axes
  // there are.
  if (kind != 0) {
    for (const CartesianCoordinateName& name : names) {
      if (Shows(*attribute, &CDeltaMarkerRenderAttribute::IsDeltaColumnShown, name.m_name))
        numeric(ColumnPart::kDelta, name.m_name);
    }
  } else {
    if (Shows(*attribute, &CDeltaMarkerRenderAttribute::IsDeltaColumnShown, names.front().m_name))
      numeric(ColumnPart::kDelta, names.front().m_name);
    if (attribute->IsDeltaColumnShown(MarkerColumn::kY)) numeric(ColumnPart::kDelta, AllY());
  }
  const auto slopeColumns = [&](const AString& name) {
    if (Shows(*attribute, &CDeltaMarkerRenderAttribute::IsSlopeColumnShown, name))
      numeric(ColumnPart::kSlope, name);
    if (Shows(*attribute, &CDeltaMarkerRenderAttribute::IsInvertSlopeColumnShown, name))
      numeric(ColumnPart::kInvSlope, name);
  };
  // Bode plots get slopes for each quantity after the first, Cartesian plots for the shared Y
  // column and Nyquist plots for the second name. Polar and Smith plots get none. FillAttachedRow
  // decides by the same kinds which slopes it computes.
  if (kind == 4) {
    for (std::size_t i = 1; i < names.size(); ++i) slopeColumns(names[i].m_name);
  } else if (kind == 0) {
    slopeColumns(AllY());
  } else if (kind == 3 && names.size() > 1) {
    slopeColumns(names[1].m_name);
  }
  // Columns and row count are set before the cells are added. Row i belongs to pairs[i], so the
  // list must not change between here and the fill.
  SetColumnDescriptions(columns, false);
  SetNumRows(static_cast<unsigned>(pairs.size()));
  FillInPlotNumberFormat([&] {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const Pair& pair = pairs[i];
      if (pair.first->IsAttachedToDrawing() && pair.second->IsAttachedToDrawing()) {
        FillAttachedRow(pair, static_cast<int>(i), *attribute);
      } else {
        FillFreeRow(pair, static_cast<int>(i), *attribute);
      }
    }
  });
}

AString CDeltaMarkerLegendDrawing::Title(ColumnPart part, const AString& quantity) {
  switch (part) {
    case ColumnPart::kDelta:
      return FormatDeltaTitle(quantity);
    case ColumnPart::kSlope:
      return FormatSlopeTitle(quantity);
    case ColumnPart::kInvSlope:
      return FormatInvSlopeTitle(quantity);
  }
  // Reached only by a value outside the enumeration. The switch has no default, which lets a
  // compiler warn when a new part is left out.
  KX_FAIL("a delta-marker column part without title");
  return AString();
}

void CDeltaMarkerLegendDrawing::PutValue(ColumnPart part, const AString& quantity, int row,
                                         const std::optional<Value>& value, long id,
                                         const AString& unit) {
  // A name that is no marker column cannot index the map, so it is dropped before the lookup.
  const std::optional<MarkerColumn> shown = MarkerColumnOf(quantity);
  if (!shown) return;
  const int column =
      m_tableColumnOf[static_cast<std::size_t>(part)][static_cast<std::size_t>(*shown)];
  if (column < 0) return;
  // A missing value still makes a cell, with a null pointer in place of the value.
  AddValueTextCell(column, row, value ? &*value : nullptr, id, unit);
}

// For columns whose index is already known, which here means the sweep columns.
void CDeltaMarkerLegendDrawing::PutValueAt(int column, int row, const std::optional<Value>& value,
                                           long id) {
  if (column < 0) return;
  AddValueTextCell(column, row, value ? &*value : nullptr, id);
}

// Visibility is checked before the arithmetic, so hidden slopes are not computed. When the values
// are not usable the cell is still written, without a value.
void CDeltaMarkerLegendDrawing::PutSlopes(const AString& name, int row, const Value& x1,
                                          const Value& x2, const Value& y1, const Value& y2,
                                          bool usable, const CDeltaMarkerRenderAttribute& attribute,
                                          long id) {
  // A slope is the Y unit per X unit of the values' display units (mV/us), its inverse the X
  // unit per Y unit.
  if (Shows(attribute, &CDeltaMarkerRenderAttribute::IsSlopeColumnShown, name)) {
    PutValue(ColumnPart::kSlope, name, row, usable ? Slope(x1, x2, y1, y2) : std::optional<Value>(),
             id, QuotientUnit(y1, x1));
  }
  if (Shows(attribute, &CDeltaMarkerRenderAttribute::IsInvertSlopeColumnShown, name)) {
    PutValue(ColumnPart::kInvSlope, name, row,
             usable ? InvSlope(x1, x2, y1, y2) : std::optional<Value>(), id, QuotientUnit(x1, y1));
  }
}

void CDeltaMarkerLegendDrawing::FillAttachedRow(const Pair& pair, int row,
                                                const CDeltaMarkerRenderAttribute& attribute) {
  const ICurveDrawing* c1 = FindCurveDrawingOf(*pair.first);
  const ICurveDrawing* c2 = FindCurveDrawingOf(*pair.second);
  // Leaves the row without cells. CollectPairs has already dropped pairs whose curve drawings are
  // gone, so this guards the dereferences below.
  if (!c1 || !c2) return;
  const IPlotCoordinate& coordinate = *GetPlotDoc()->GetPlotCoordinate();
  const int kind = coordinate.GetCoordinateKind();
  const long id = pair.delta->GetID();
  std::vector<CartesianCoordinateName> names;
  coordinate.GetCoordinateNames(names);
  std::vector<Value> v1;
  std::vector<Value> v2;
  // Each marker is read on its own curve at its own sweep value, so the pair may span two curves.
  coordinate.GetValuesAtSweep(v1, pair.first->GetPrimarySweepValue(), c1->GetDrawingID());
  coordinate.GetValuesAtSweep(v2, pair.second->GetPrimarySweepValue(), c2->GetDrawingID());
  std::vector<int> indices;
  // The first marker's curve supplies the coordinate indices for both value lists; the check on
  // size and units below is what makes v2 readable by the same positions.
  coordinate.GetCoordinateIndicesForCurve(indices, c1->GetDrawingID());
  // One mismatch in count or units at any position makes the whole row unusable: its coordinate
  // cells then show no value, while the sweep difference is still computed.
  bool comparable = !v1.empty() && v1.size() == v2.size();
  for (std::size_t k = 0; comparable && k < v1.size(); ++k)
    comparable = v1[k].GetUnits() == v2[k].GetUnits();

  AddCell(0, row, std::make_unique<CDeltaMarkerNameCell>(row, 0, pair.delta));
  if (attribute.GetShowDeltaPrimarySweep()) {
    // The column is looked up by the first marker's curve, even if the second marker lies on
    // another.
    const int column = GetSweepColumn(pair.first->GetCurveID());
    if (column > 0) {
      PutValueAt(column, row,
                 Delta(pair.first->GetPrimarySweepValue(), pair.second->GetPrimarySweepValue()),
                 id);
    }
  }
  bool slopeDone = false;
  // Two positions are in play: k indexes the values of the curve, p the coordinate names. In a
  // Cartesian plot with indices {0, 3}, k = 1 reads v1[1] while p = 3, and the name becomes the
  // shared Y.
  for (std::size_t k = 0; k < indices.size(); ++k) {
    const int p = indices[k];
    if (p < 0 || static_cast<std::size_t>(p) >= names.size()) continue;
    const AString name = kind == 0 && k > 0 ? AllY() : names[static_cast<std::size_t>(p)].m_name;
    const bool isY = MarkerColumnOf(name) == MarkerColumn::kY;
    // Only the Y quantity is scaled by its curve, and each marker's value by its own curve, before
    // the two are subtracted.
    const auto scaled = [&](const std::vector<Value>& values, const ICurveDrawing& curve) {
      return isY ? ScaleByCurve(values[k], curve) : values[k];
    };
    if (Shows(attribute, &CDeltaMarkerRenderAttribute::IsDeltaColumnShown, name)) {
      PutValue(ColumnPart::kDelta, name, row,
               comparable && k < v1.size() ? Delta(scaled(v1, *c1), scaled(v2, *c2))
                                           : std::optional<Value>(),
               id);
    }
    // Index 0 is the quantity slopes are taken against, so it has none itself. Bode plots take
    // each later index; Cartesian and Nyquist plots stop after the first, since they have one
    // slope column of each kind.
    const bool slopeHere = p > 0 && (kind == 4 || ((kind == 0 || kind == 3) && !slopeDone));
    if (!slopeHere) continue;
    slopeDone = true;
    const bool usable = comparable && k < v1.size();
    // Slopes use the Y values scaled by their curves, as the Y difference does, over the unscaled
    // first coordinate. Unusable rows pass empty values, so nothing is read past the end of v1 or
    // v2.
    const Value y1 = usable ? ScaleByCurve(v1[k], *c1) : Value();
    const Value y2 = usable ? ScaleByCurve(v2[k], *c2) : Value();
    PutSlopes(name, row, usable ? v1[0] : Value(), usable ? v2[0] : Value(), y1, y2, usable,
              attribute, id);
  }
}

// Fills the row of a pair with at least one unattached marker. There is no curve to read, so the
// position comes from the markers' own primary and secondary sweep values, and neither curve
// scaling nor a sweep column applies.
void CDeltaMarkerLegendDrawing::FillFreeRow(const Pair& pair, int row,
                                            const CDeltaMarkerRenderAttribute& attribute) {
  const IPlotCoordinate& coordinate = *GetPlotDoc()->GetPlotCoordinate();
  const int kind = coordinate.GetCoordinateKind();
  const long id = pair.delta->GetID();
  std::vector<CartesianCoordinateName> names;
  coordinate.GetCoordinateNames(names);
  AddCell(0, row, std::make_unique<CDeltaMarkerNameCell>(row, 0, pair.delta));
  if (names.empty()) return;
  const Value x1 = pair.first->GetPrimarySweepValue();
  const Value x2 = pair.second->GetPrimarySweepValue();
  const Value y1 = pair.first->GetSecondarySweepValue();
  const Value y2 = pair.second->GetSecondarySweepValue();
  if (Shows(attribute, &CDeltaMarkerRenderAttribute::IsDeltaColumnShown, names.front().m_name))
    PutValue(ColumnPart::kDelta, names.front().m_name, row, Delta(x1, x2), id);
  // The values are passed as usable without a check here: Slope and InvSlope themselves give no
  // value for differing units or a zero denominator.
  if (kind == 0) PutSlopes(AllY(), row, x1, x2, y1, y2, true, attribute, id);
  // The second quantity is the shared Y on a Cartesian plot and the second name elsewhere; with
  // only one name it stays empty and is skipped.
  const AString second = kind == 0 ? AllY() : names.size() > 1 ? names[1].m_name : AString();
  if (!second.IsEmpty() &&
      Shows(attribute, &CDeltaMarkerRenderAttribute::IsDeltaColumnShown, second))
    PutValue(ColumnPart::kDelta, second, row, Delta(y1, y2), id);
  // Only Smith plots go on: their names after the first two are derived from the position by
  // mapping it through the active view. If either marker cannot be mapped, those cells are not
  // written.
  if (kind != 2) return;
  std::vector<Value> v1, v2;
  if (!CMarkerLegendDrawing::MapThroughActiveView(v1, *GetPlotDoc(), x1, y1) ||
      !CMarkerLegendDrawing::MapThroughActiveView(v2, *GetPlotDoc(), x2, y2))
    return;
  // Starts at 2 because the first two quantities are done above, and stops at the shortest list:
  // six names with four mapped values fill only k = 2 and 3.
  for (std::size_t k = 2; k < names.size() && k < v1.size() && k < v2.size(); ++k) {
    if (Shows(attribute, &CDeltaMarkerRenderAttribute::IsDeltaColumnShown, names[k].m_name))
      PutValue(ColumnPart::kDelta, names[k].m_name, row, Delta(v1[k], v2[k]), id);
  }
}

// --- Views, commands, highlight

std::vector<long> CDeltaMarkerLegendDrawing::GetRowMarkerIDs(long itemID) const {
  // Searches the listed items, not the collected pairs, so the ids may belong to markers that no
  // longer exist. An unknown item gives an empty list.
  std::vector<const IBaseMarkerDataSource*> items;
  GetListedItems(items);
  for (const IBaseMarkerDataSource* item : items) {
    const auto* delta = dynamic_cast<const IDeltaMarkerDataSource*>(item);
    if (!delta || delta->GetID() != itemID) continue;
    long first = id::invalidID;
    long second = id::invalidID;
    delta->GetMarkerIDs(first, second);
    return {first, second};
  }
  return {};
}

bool CDeltaMarkerLegendDrawing::OnUpdateCommand(IVelmarCommand* command) {
  IPlotDoc* doc = GetPlotDoc();
  IPlotOwner* owner = doc ? doc->GetPlotOwner() : nullptr;
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  // Both pointers are needed: the owner's id selects which entries of the command concern this
  // plot.
  if (record && owner) {
    // Each list is read on its own: the edited list's reader replaces what it is given.
    const long ownerID = owner->GetID();
    std::vector<long> created;
    std::vector<long> edited;
    std::vector<long> deleted;
    // The first list with an entry settles it, and the later ones are then not read; the contents
    // do not matter, because Synchronize brings the whole table up to date.
    if (record->GetCreatedDeltaMarkers(created, ownerID) > 0 ||
        record->GetEditedDeltaMarkers(edited, ownerID) > 0 ||
        record->GetDeletedDeltaMarkers(deleted, ownerID) > 0) {
      Synchronize();
      return true;
    }
  }
  return UpdateForCommand(command);
}

bool CDeltaMarkerLegendDrawing::DrawMarkerHighlight(IDraw3DDevice* device,
                                                    IPlotRefreshContext* context,
                                                    IInterfaceQueriable* highlightData) {
  // Data that offers no marker highlight interface draws nothing and answers false.
  const IMarkerHighlightData* data = IMarkerHighlightData::Query(highlightData);
  if (!data) return false;
  bool drawn = false;
  for (int row = 0; row < static_cast<int>(GetNumRows()); ++row) {
    for (const auto& [column, cell] : GetRowCells(row)) {
      if (auto* name = dynamic_cast<CDeltaMarkerNameCell*>(cell.get())) {
        // DrawHighlight stands before the "or" on purpose: the other way round, the first row that
        // drew would keep all later rows from drawing.
        drawn = name->DrawHighlight(device, context, data->GetMarkerIDs(), *this) || drawn;
        // Each row has a single name cell, so the rest of its cells need no look.
        break;
      }
    }
  }
  return drawn;
}
