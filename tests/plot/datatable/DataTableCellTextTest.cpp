// The data table's cell texts: the column's number format, units and complex form, the
// length rule, and the host's default double format kept as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "DataTableFixture.h"
#include "kxcore/units/Units.h"
#include "plot/IPlotWrapperDigitalExtension.h"

namespace {

class DataTableCellTextTest : public DataTableTest {
 protected:
  AString Text(const Value& value, long id, bool convert = false) {
    AString text = L"old";
    Mediator().GetCellText(text, value, id, convert);
    return text;
  }
};

TEST_F(DataTableCellTextTest, NumbersFollowTheColumnFormatAndTheLengthRule) {
  const long id = AddReal(1, {1, 2, 3}, {1, 2, 3});
  Sync();
  const AString before = Units::GetDefaultDoubleFormat();
  EXPECT_EQ(Text(Value(1.5, Units::knone), id), L"1.500000");
  // Longer than 20 characters in fixed form: scientific with the same width and precision.
  EXPECT_EQ(Text(Value(1e20, Units::knone), id), L"1.000000E+20");
  // A non-zero value that six decimals would show as zero takes the scientific form too, as
  // does the sweep of a nanosecond range without a unit; zero stays zero.
  EXPECT_EQ(Text(Value(2e-7, Units::knone), id), L"2.000000E-07");
  EXPECT_EQ(Text(Value(-4e-7, Units::knone), id), L"-4.000000E-07");
  EXPECT_EQ(Text(Value(0.0, Units::knone), id), L"0.000000");
  EXPECT_EQ(Text(Value(3e-9, Units::knone), Sweep().GetID()), L"3.000000E-09");
  EXPECT_EQ(Units::GetDefaultDoubleFormat(), before);
  EditAttribute(id, [](CDataTableDataAttribute& a) {
    a.m_numberFormat = FORMAT_SCIENTIFIC;
    a.m_decimalFieldWidth = 12;
    a.m_decimalFieldPrecision = 2;
  });
  // The width pads nothing: a cell is a read-out, through the one formatter.
  EXPECT_EQ(Text(Value(1.5, Units::knone), id), L"1.50E+00");
  EXPECT_EQ(Units::GetDefaultDoubleFormat(), before);
  EXPECT_EQ(Text(Value(1.5, Units::knone), 424242), L"");
  EXPECT_EQ(Text(Value(1.5, Units::knone), Sweep().GetID()), L"1.500000");
}

TEST_F(DataTableCellTextTest, ComplexValuesShowMagnitudeAndAngleOnRequest) {
  const long id = AddComplex(1, {1, 2}, {{3, 4}, {0, 1}});
  Sync();
  const Value z(std::complex<double>(3, 4), Units::knone);
  EditAttribute(id, [](CDataTableDataAttribute& a) {
    a.m_complexFormat = CDataTableDataAttribute::kMagAngle;
  });
  EXPECT_EQ(Text(z, id), L"(5.000000 , 53.130102)");
  // A small angle or part keeps its digits (no non-zero value shown as zero), and a value that
  // is not there reads "-" in either form.
  const Value nearlyReal(std::complex<double>(1, 1.25e-9), Units::knone);
  EXPECT_EQ(Text(nearlyReal, id), L"(1.000000 , 7.161972E-08)");
  const Value gap(std::complex<double>(std::nan(""), 0), Units::knone);
  EXPECT_EQ(Text(gap, id), L"-");
  EditAttribute(id, [](CDataTableDataAttribute& a) {
    a.m_complexFormat = CDataTableDataAttribute::kRealImaginary;
  });
  // The two parts of one value in one form: both scientific where the small one needs it.
  EXPECT_EQ(Text(Value(std::complex<double>(1, 1.23e-7), Units::knone), id),
            L"1.000000E+00+1.230000E-07j");
  EXPECT_EQ(Text(gap, id), L"-");
}

TEST_F(DataTableCellTextTest, UnitsAreConvertedOnlyWhenAsked) {
  const Units::FullUnitType volt = Units::GetFullUnitType(L"V", Units::kVoltageType);
  const Units::FullUnitType kilovolt = Units::GetFullUnitType(L"kV", Units::kVoltageType);
  const long id = AddReal(1, {1, 2, 3}, {0.001, 0.002, 0.004}, volt);
  Sync();
  const Value value(0.004, volt);
  // Without a unit of its own the column shows its drawing's display unit (mV here).
  EXPECT_EQ(Text(value, id, true), L"4.000000");
  EXPECT_EQ(Text(value, id, false), L"0.004000");
  EditAttribute(id, [&](CDataTableDataAttribute& a) { a.m_units = kilovolt; });
  EXPECT_EQ(Text(Value(2000.0, volt), id, true), L"2.000000");
  EXPECT_EQ(Text(Value(2000.0, volt), id, false), L"2000.000000");
}

TEST_F(DataTableCellTextTest, ADigitalColumnWithTheDefaultRepresentationShowsSignedDecimals) {
  auto* digital = dynamic_cast<IPlotWrapperDigitalExtension*>(m_plot.get());
  ASSERT_NE(digital, nullptr);
  const std::vector<double> x{1, 2, 3};
  const std::vector<int> ints{0, -1, 2};
  GiveSweep(4, x);
  const long id = digital->AddIntDigitalSignalTrace(L"t1", L"s", L"t2", 3, x.begin(), ints.begin(),
                                                    4, 0, nullptr, 1, -1, 4, false, false);
  ASSERT_NE(id, -1);
  EXPECT_EQ(Mediator().GetDigitalRepresentation(id), kDRT_SIGNED_DECIMAL);
  EXPECT_EQ(Text(Value(-1.0, Units::knone), id), L"-1");
  EditAttribute(id, [](CDataTableDataAttribute& a) { a.m_dataRepresentation = kDRT_HEXADECIMAL; });
  EXPECT_EQ(Mediator().GetDigitalRepresentation(id), kDRT_HEXADECIMAL);
  EXPECT_EQ(Text(Value(255.0, Units::knone), id), L"FF");
}

}  // namespace
