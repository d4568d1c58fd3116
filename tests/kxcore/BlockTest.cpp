// The block model and the exchange functions: look-ups and Found, function items, typed
// reads, read results and their combination, enumerations by name.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_vec.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/Value.h"

using namespace io;

namespace {

// Appending copies, and so does looking up. The test changes a child after each of these steps and
// checks that the parent did not follow.
TEST(Block, LookupCopiesTheChildAndRecordsFound) {
  CBlock parent(L"Parent");
  CBlockPtr child(L"Child");
  long v = 5;
  // The second argument gives the direction: false writes the variable into the block, true reads
  // it back. One call form thus serves saving and loading.
  DoDataExchange(*child, false, L"V", v);
  parent << child;
  DoDataExchange(*child, false, L"Late", v);  // appended after: not in the parent

  // The name given here is what the look-up asks for. A hit fills this block with the contents of
  // the parent's child.
  CBlockPtr read(L"Child");
  parent >> read;
  EXPECT_TRUE(parent.Found());
  // One item, not two: "Late" went into the child after the parent had taken its copy.
  EXPECT_EQ(read->Size(), 1u);
  long got = 0;
  EXPECT_EQ(DoDataExchange(*read, true, L"V", got), kReadOK);
  EXPECT_EQ(got, 5);

  CBlockPtr missing(L"Other");
  parent >> missing;
  EXPECT_FALSE(parent.Found());
  // A miss leaves the target empty but keeps its name, so the caller can go on using it as an
  // empty block.
  EXPECT_TRUE(missing->IsEmpty());
  EXPECT_EQ(missing->GetName(), AString(L"Other"));
  parent.ResetFound(false);  // either argument forgets the miss
  EXPECT_TRUE(parent.Found());

  // A look-up through a const parent works too; the child is a copy.
  const CBlock& cparent = parent;
  CBlock again(L"Child");
  cparent >> again;
  EXPECT_TRUE(cparent.Found());
  DoDataExchange(again, false, L"Extra", v);
  CBlock third(L"Child");
  cparent >> third;
  // "Extra" was added to the copy in "again", so a fresh look-up still finds the single item "V".
  EXPECT_EQ(third.Size(), 1u);
}

// Four items share the name "X": a value, a block, a function and another value. The type of the
// reading variable picks the kind, and within that kind the first item wins.
TEST(Block, LookupFindsFirstItemOfTheAskedKind) {
  CBlock b(L"B");
  int one = 1, two = 2;
  DoDataExchange(b, false, L"X", one);
  b << CBlock(L"X");
  b << CBlock_func(L"X");
  DoDataExchange(b, false, L"X", two);
  int got = 0;
  EXPECT_EQ(DoDataExchange(b, true, L"X", got), kReadOK);
  EXPECT_EQ(got, 1);  // the first value item, whatever comes before or after
  CBlockFuncPtr f(L"X");
  b >> f;
  EXPECT_TRUE(b.Found());
  // No vector is called "X", and the items of other kinds with that name do not count as a hit.
  CBlockVecPtr vec(L"X");
  b >> vec;
  EXPECT_FALSE(b.Found());
  // Names are exact.
  EXPECT_EQ(DoDataExchange(b, true, L"x", got), kReadNotFound);
}

TEST(Block, WalkItemsAndSubBlocks) {
  CBlock list(L"SourceList");
  list << CBlock(L"ListItem") << CBlock_func(L"NotABlock") << CBlock(L"ListItem");
  list << CBlock_vec(L"V", {1, 2});
  std::vector<const CBlock*> subs;
  // Only blocks are collected, in the order they were appended; the function and the vector are
  // skipped.
  GetSubBlocks_G(list, subs);
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_EQ(subs[0]->GetName(), AString(L"ListItem"));
  int blocks = 0, funcs = 0, vecs = 0;
  for (const auto& item : list) {
    blocks += item->IsBlock();
    funcs += item->IsFunction();
    vecs += item->IsVector();
  }
  EXPECT_EQ(blocks, 2);
  EXPECT_EQ(funcs, 1);
  EXPECT_EQ(vecs, 1);
  // The four items have the indexes 0 to 3. One past the end gives null, so a caller can test the
  // result instead of the size.
  EXPECT_EQ(list.Item(4), nullptr);
  EXPECT_TRUE(GetSubBlocks_G(CBlock(L"Empty")).empty());
}

TEST(BlockFunc, SequentialReadsStopAtAMissingOrWrongArgument) {
  // An "IDMapItem" of the older three-long form.
  CBlockFuncPtr item(L"IDMapItem");
  *item << 7L << 1L << 42L;
  // Zero start values make an argument that was not read visible: "source" must still be 0 at the
  // end.
  long trace = 0, curve = 0, key = 0, source = 0;
  *item >> trace;
  EXPECT_TRUE(item->Found());
  *item >> curve >> key;
  EXPECT_TRUE(item->Found());
  *item >> source;
  // The fourth read finds no argument left. A reader can use this to tell the three-long form from
  // a longer one.
  EXPECT_FALSE(item->Found());
  EXPECT_EQ(trace, 7);
  EXPECT_EQ(curve, 1);
  EXPECT_EQ(key, 42);
  EXPECT_EQ(source, 0);
  // Reading moves a position and removes nothing, so all three arguments are still there.
  EXPECT_EQ(item->Size(), 3u);

  // A wrong type leaves the read position, so the next read of the right type succeeds.
  CBlock_func mixed(L"M");
  // The first argument is a bool, so asking for a double misses and the position stays on it.
  // Reading the bool and then the double takes both in turn.
  mixed << true << 2.5;
  double d = 0;
  mixed >> d;
  EXPECT_FALSE(mixed.Found());
  bool b = false;
  mixed >> b >> d;
  // An earlier miss does not stick: successful reads turn Found back to true, so a caller must ask
  // before it reads on.
  EXPECT_TRUE(mixed.Found());
  EXPECT_TRUE(b);
  EXPECT_EQ(d, 2.5);
}

TEST(BlockFunc, NamedArgumentsAndNestedFunctions) {
  // Named arguments are taken here by walking over the items, which needs no fixed order and
  // allows for names the reader does not know in advance.
  CBlock_func map(L"BoolMap");
  map << CBlock_named_value(L"Freq", CBlock_value(true))
      << CBlock_named_value(L"Count", CBlock_value(3));
  CBlockFuncPtr cam(L"cam");
  CBlock_func xy(L"XYCam");
  xy << true << 0.5;
  *cam << xy;
  // Functions nest as arguments: "view" holds 11 and then "cam", which in turn holds "XYCam" with
  // true and 0.5. The reads below unpack them from the outside in.
  CBlock_func view(L"view");
  view << 11L << cam;

  std::map<std::wstring, bool> got;
  int notTaken = 0;
  for (const auto& arg : map) {
    bool v = false;
    // GetValue answers false when the type does not fit. "Count" holds the number 3, which is not
    // taken as a bool, so it is counted instead of stored.
    if (arg->GetValue(v))
      got[arg->GetName().str()] = v;
    else
      ++notTaken;
  }
  EXPECT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[L"Freq"]);
  EXPECT_EQ(notTaken, 1);
  EXPECT_EQ(map.Item(2), nullptr);

  long viewId = 0;
  // The number comes first and has to be read first, because the position stands on it and a
  // function does not match there.
  view >> viewId;
  CBlockFuncPtr readCam(L"cam");
  view >> readCam;
  EXPECT_TRUE(view.Found());
  CBlockFuncPtr readXY(L"XYCam");
  *readCam >> readXY;
  ASSERT_TRUE(readCam->Found());
  bool aspect = false;
  double x0 = 0;
  *readXY >> aspect >> x0;
  EXPECT_TRUE(aspect);
  EXPECT_EQ(x0, 0.5);
  // Both arguments have been read, so there is nothing left for this look-up to match.
  CBlockFuncPtr none(L"none");
  view >> none;
  EXPECT_FALSE(view.Found());
}

// Whether a number is taken depends on its value, not on the integer type it was written with.
// Bools, numbers and texts are separate families that do not convert into each other.
TEST(BlockValue, TypedFamiliesAndRanges) {
  CBlock b(L"B");
  b.AddValue(L"big", CBlock_value(5000000000L));
  b.AddValue(L"neg", CBlock_value(-1));
  b.AddValue(L"u", CBlock_value(7u));
  b.AddValue(L"flag", CBlock_value(true));
  b.AddValue(L"real", CBlock_value(1e300));
  b.AddValue(L"text", CBlock_value(L"12"));

  int i = 9;
  // 5000000000 is above the largest int, 2147483647. The item is refused and not cut to its low
  // bits, and the variable keeps its 9.
  EXPECT_EQ(DoDataExchange(b, true, L"big", i), kReadNotTaken);  // does not fit
  EXPECT_EQ(i, 9);
  long l = 0;
  EXPECT_EQ(DoDataExchange(b, true, L"big", l), kReadOK);
  EXPECT_EQ(l, 5000000000L);
  unsigned int u = 3;
  // A negative number is refused; a plain conversion would turn -1 into the largest unsigned
  // value.
  EXPECT_EQ(DoDataExchange(b, true, L"neg", u), kReadNotTaken);
  EXPECT_EQ(DoDataExchange(b, true, L"u", i), kReadOK);  // unsigned written, int read
  EXPECT_EQ(i, 7);
  short s = 0;
  // Written as an int, but -1 fits a short, so the narrower read succeeds.
  EXPECT_EQ(DoDataExchange(b, true, L"neg", s), kReadOK);
  EXPECT_EQ(s, -1);
  EXPECT_EQ(DoDataExchange(b, true, L"flag", i), kReadNotTaken);  // no bool as a number
  bool flag = false;
  EXPECT_EQ(DoDataExchange(b, true, L"u", flag), kReadNotTaken);  // no number as a bool
  float f = 1;
  // 1e300 lies above the largest float, about 3.4e38, and would become infinity if converted.
  EXPECT_EQ(DoDataExchange(b, true, L"real", f), kReadNotTaken);  // beyond float
  EXPECT_EQ(f, 1.0f);
  double d = 0;
  // The text "12" is not parsed, even though it looks like a number.
  EXPECT_EQ(DoDataExchange(b, true, L"text", d), kReadNotTaken);
  AString t;
  EXPECT_EQ(DoDataExchange(b, true, L"text", t), kReadOK);
  EXPECT_EQ(t, AString(L"12"));
}

// The values sit at the edges of their types or have no exact binary form, so a step through a
// narrower type or through rounded text would show up.
TEST(DataExchange, EveryOverloadRoundTripsAndMissingKeysKeepTheValue) {
  CBlock b(L"B");
  bool vb = true;
  short vs = -12;
  int vi = INT_MIN;
  unsigned int vu = UINT_MAX;
  long vl = LONG_MIN;
  unsigned long vul = ULONG_MAX;
  float vf = 0.1f;
  double vd = -1.0 / 3.0;
  AString vt(L"Caf\u00e9 \"x\"");
  COLORREF vc = RGB(1, 2, 3);
  std::vector<long> vv{3, -1, 4};
  Value vval(0.0025, Units::kMillimeter);
  EXPECT_EQ(DoDataExchange(b, false, L"b", vb), kReadOK);
  DoDataExchange(b, false, L"s", vs);
  DoDataExchange(b, false, L"i", vi);
  DoDataExchange(b, false, L"u", vu);
  DoDataExchange(b, false, L"l", vl);
  DoDataExchange(b, false, L"ul", vul);
  DoDataExchange(b, false, L"f", vf);
  DoDataExchange(b, false, L"d", vd);
  DoDataExchange(b, false, L"t", vt);
  DoDataExchangeRGB(b, false, L"c", vc);
  DoDataExchange(b, false, L"v", vv);
  DoDataExchange(b, false, L"val", vval);

  bool rb = false;
  short rs = 0;
  int ri = 0;
  unsigned int ru = 0;
  long rl = 0;
  unsigned long rul = 0;
  float rf = 0;
  double rd = 0;
  AString rt;
  COLORREF rc = 0;
  std::vector<long> rv;
  Value rval;
  // Collects the result of each read, so a single failure among them is enough to make the final
  // comparison fail.
  CReadError err;
  err += DoDataExchange(b, true, L"b", rb);
  err += DoDataExchange(b, true, L"s", rs);
  err += DoDataExchange(b, true, L"i", ri);
  err += DoDataExchange(b, true, L"u", ru);
  err += DoDataExchange(b, true, L"l", rl);
  err += DoDataExchange(b, true, L"ul", rul);
  err += DoDataExchange(b, true, L"f", rf);
  err += DoDataExchange(b, true, L"d", rd);
  err += DoDataExchange(b, true, L"t", rt);
  err += DoDataExchangeRGB(b, true, L"c", rc);
  err += DoDataExchange(b, true, L"v", rv);
  err += DoDataExchange(b, true, L"val", rval);
  EXPECT_EQ(err, kReadOK);
  EXPECT_EQ(rb, vb);
  EXPECT_EQ(rs, vs);
  EXPECT_EQ(ri, vi);
  EXPECT_EQ(ru, vu);
  EXPECT_EQ(rl, vl);
  EXPECT_EQ(rul, vul);
  EXPECT_EQ(rf, vf);
  EXPECT_EQ(rd, vd);
  EXPECT_EQ(rt, vt);
  EXPECT_EQ(rc, vc);
  EXPECT_EQ(rv, vv);
  EXPECT_TRUE(rval == vval);

  CBlock empty(L"E");
  double keep = 4.5;
  // A missing key is no damage: the caller sets its default first and keeps it when nothing is
  // stored.
  EXPECT_EQ(DoDataExchange(empty, true, L"d", keep), kReadNotFound);
  EXPECT_FALSE(empty.Found());
  EXPECT_EQ(keep, 4.5);
  // Exception request 1 throws the result instead.
  EXPECT_THROW(DoDataExchange(empty, true, L"d", keep, 1), ReadError);
  // What is thrown is the read result itself, not a class derived from std::exception, so a
  // handler has to catch ReadError.
  try {
    DoDataExchangeRGB(empty, true, L"c", rc, 1);
  } catch (ReadError e) {
    EXPECT_EQ(e, kReadNotFound);
  }
}

TEST(DataExchange, ComplexValueKeepsBothPartsAndItsUnit) {
  CBlock b(L"B");
  Value c(std::complex<double>(1.5, -2.25), Units::kVolt);
  DoDataExchange(b, false, L"c", c);
  Value r;
  ASSERT_EQ(DoDataExchange(b, true, L"c", r), kReadOK);
  EXPECT_EQ(r.GetParameterType(), 2);
  EXPECT_EQ(r.GetComplexValue(), std::complex<double>(1.5, -2.25));
  EXPECT_EQ(r.GetUnits(), Units::kVolt);
  // A unit code the table does not know falls back to the saved unit text.
  CBlock_value stale = CBlock_value::MakeValue(2e-9, 0, false, 12345, L"ns");
  Value fromText;
  ASSERT_TRUE(stale.GetValue(fromText));
  // The code 12345 is unknown, so the text "ns" decides the unit.
  EXPECT_EQ(fromText.GetUnits(), Units::kNanosecond);
  // The number is not scaled by the unit found: 2e-9 stays 2e-9 and is not multiplied by a
  // nanosecond again.
  EXPECT_EQ(fromText.GetValue(), 2e-9);
}

TEST(ReadErrors, CombineToTheMostSevereResult) {
  struct Case {
    std::vector<ReadError> parts;
    ReadError combined;
  };
  // Severity does not follow the numeric order: 1 outranks 0, 2 outranks 1, -2 outranks 1, and -1
  // outranks whatever it is combined with here. The position of a part does not matter, and no
  // parts at all give 0.
  const Case cases[] = {
      {{}, 0},        {{0, 0}, 0},   {{0, 1}, 1},       {{2, 1, 0}, 2},
      {{2, 2, 2}, 2}, {{1, -2}, -2}, {{-2, 2, -1}, -1}, {{-1, 0, 2}, -1},
  };
  for (const Case& c : cases) {
    CReadError e;
    for (ReadError p : c.parts) e += p;
    EXPECT_EQ(static_cast<ReadError>(e), c.combined);
  }
  CReadError a(2), b(-1);
  EXPECT_EQ(static_cast<ReadError>(a + 1), kReadNotFound);  // + combines, it does not add
  // 2 combined with -1 gives -1, where an addition would give 1.
  a += b;
  EXPECT_EQ(a.GetValue(), kReadFailed);
}

// In these tables the position of a name is its number, so "Logarithmic" is 1. The block stores
// the name; changing the order would change the number that an already saved name reads back as.
const AString kScales[] = {L"Linear", L"Logarithmic"};
const AString kDock[] = {L"None", L"Dock Right", L"Dock Left"};
const AString kRep[] = {L"Binary",      L"Octal", L"UnsignedDecimal", L"SignedDecimal",
                        L"Hexadecimal", L"ASCII", L"Symbolic",        L"Default"};

TEST(EnumExchange, WritesTheNameAndReadsItsPosition) {
  CBlock b(L"B");
  int scale = 1, dock = 1;
  // The number before the table size is the fallback for reading, here 0, and the size 2 bounds
  // the valid positions.
  DoDataExchangeEnum(b, false, L"AxisScale", 0, 2, kScales, scale);
  DoDataExchangeEnum(b, false, L"DockMode", 0, 3, kDock, dock);
  AString text;
  DoDataExchange(b, true, L"AxisScale", text);
  EXPECT_EQ(text, AString(L"Logarithmic"));
  DoDataExchange(b, true, L"DockMode", text);
  EXPECT_EQ(text, AString(L"Dock Right"));

  // Saved and loaded through the text format.
  CBlock loaded(L"B");
  // The target carries the name of the written block, because a named target takes only a block of
  // that name.
  ASSERT_EQ(CBlockText::Read(CBlockText::Write(b), loaded), kReadOK);
  int readScale = 0, readDock = 0;
  EXPECT_EQ(DoDataExchangeEnum(loaded, true, L"AxisScale", 0, 2, kScales, readScale), kReadOK);
  EXPECT_EQ(DoDataExchangeEnum(loaded, true, L"DockMode", 0, 3, kDock, readDock), kReadOK);
  EXPECT_EQ(readScale, 1);
  EXPECT_EQ(readDock, 1);
}

TEST(EnumExchange, MissingOrUnknownNamesGiveTheFallback) {
  struct Case {
    const wchar_t* stored;  // null: key missing
    int expected;
    ReadError result;
  };
  const Case cases[] = {
      {nullptr, 5, kReadNotFound},  // missing "DataRepresentationType" reads as ASCII
      {L"Octal", 1, kReadOK},
      {L"  hexadecimal ", 4, kReadOK},  // case and surrounding blanks do not matter
      {L"Decimal", 5, kReadNotTaken},   // not in the table
      {L"", 5, kReadNotTaken},
  };
  for (const Case& c : cases) {
    CBlock b(L"B");
    if (c.stored) b.AddValue(L"DataRepresentationType", CBlock_value(c.stored));
    // Starting at 0 shows that the fallback 5 is really written into the variable, even when the
    // result reports a missing key.
    int v = 0;
    EXPECT_EQ(DoDataExchangeEnum(b, true, L"DataRepresentationType", 5, 8, kRep, v), c.result);
    EXPECT_EQ(v, c.expected) << (c.stored ? c.stored : L"(missing)");
  }
  // A number where a name is expected is not a name either.
  CBlock b(L"B");
  // 1 would be a valid position in the table, but only names are accepted, so the fallback 0
  // replaces the 1 in the variable.
  b.AddValue(L"AxisScale", CBlock_value(1));
  int v = 1;
  EXPECT_EQ(DoDataExchangeEnum(b, true, L"AxisScale", 0, 2, kScales, v), kReadNotTaken);
  EXPECT_EQ(v, 0);
}

TEST(EnumExchange, ValueWithoutNameIsNotWritten) {
  CBlock b(L"B");
  // With two names the valid values are 0 and 1. The test tries 2, one past the end, and then -1;
  // neither leaves an item behind that a later read would have to reject.
  int v = 2;
  EXPECT_EQ(DoDataExchangeEnum(b, false, L"AxisScale", 0, 2, kScales, v), kReadNotTaken);
  v = -1;
  EXPECT_EQ(DoDataExchangeEnum(b, false, L"AxisScale", 0, 2, kScales, v), kReadNotTaken);
  EXPECT_EQ(b.Size(), 0u);
}

TEST(EnumExchange, TablesStartingAtAnotherValue) {
  const AString kAxes[] = {L"None", L"Y1", L"Y2", L"Y3", L"Y4", L"Y5"};  // values -1..4
  CBlock b(L"B");
  int axis = -1;
  // EnumFirstValue takes the place of the fallback and shifts the table: value = position + first
  // value. So -1 is position 0, "None", and 2 is position 3, "Y3".
  DoDataExchangeEnum(b, false, L"YAxis", EnumFirstValue{-1}, 6, kAxes, axis);
  axis = 2;
  DoDataExchangeEnum(b, false, L"Other", EnumFirstValue{-1}, 6, kAxes, axis);
  AString text;
  DoDataExchange(b, true, L"YAxis", text);
  EXPECT_EQ(text, AString(L"None"));
  int read = 7;
  DoDataExchangeEnum(b, true, L"Other", EnumFirstValue{-1}, 6, kAxes, read);
  EXPECT_EQ(read, 2);
  // A missing key leaves the value as it was.
  read = 3;
  // This form has no fallback to give, unlike the plain one, which overwrites the variable on a
  // miss.
  EXPECT_EQ(DoDataExchangeEnum(b, true, L"Gone", EnumFirstValue{-1}, 6, kAxes, read),
            kReadNotFound);
  EXPECT_EQ(read, 3);

  enum class Scale { Linear, Log };
  // An enum class goes through the same way by its underlying number: Log is 1 and is stored as
  // "Logarithmic".
  Scale s = Scale::Log;
  DoDataExchangeEnum(b, false, L"Scale", 0, 2, kScales, s);
  Scale r = Scale::Linear;
  DoDataExchangeEnum(b, true, L"Scale", 0, 2, kScales, r);
  EXPECT_EQ(r, Scale::Log);
}

}  // namespace
