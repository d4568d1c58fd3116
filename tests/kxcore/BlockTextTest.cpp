// The block text format: byte-exact round trips of every item kind, exact doubles, escaping,
// locale independence, and damaged input (clear errors with lines, caller's block kept).
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "buildpaths/BuildPaths.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_vec.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/units/Value.h"
#include "support/CommaLocale.h"

using namespace io;

namespace {

// A file that cannot be opened yields an empty string rather than an error, so the caller has to
// check for that.
std::string ReadFixture(const char* name) {
  // Opened in binary so that line ends arrive unchanged; the tests compare bytes and cut the text
  // at exact positions.
  std::ifstream f(std::string(buildpaths::SourceDir()) + "/tests/kxcore/data/" + name,
                  std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The block of the fixture all-kinds.kxb, built through the public API.
CBlock AllKinds() {
  // The calls below append in the order of the fixture's lines. Adding, dropping or moving one
  // changes the written text, and the fixture has to change with it.
  CBlock b(L"PlotDisplayDataManager");
  bool yes = true, no = false;
  short s = SHRT_MIN;
  int i = INT_MAX;
  unsigned int u = UINT_MAX;
  long l = LONG_MIN;
  unsigned long ul = ULONG_MAX;
  float f = 0.1f;
  // 5e-324 is the smallest positive double, and the negative zero has to keep its sign; both are
  // easily lost in a careless conversion to text.
  double min = -2.5e-7, third = 1.0 / 3.0, tiny = 5e-324, huge = DBL_MAX, negZero = -0.0;
  double inf = -std::numeric_limits<double>::infinity();
  double nan = std::numeric_limits<double>::quiet_NaN();
  // Quotes, a backslash, line ends, a tab, a character above U+FFFF and DEL each test how the
  // writer escapes or encodes text.
  AString name(L"Caf\u00e9 \"A\\B\"\n\t\r \U0001F600 \x7f");
  // The zero character is added on its own, because a string built from a literal ends at the
  // first zero.
  name += L'\0';
  AString empty;
  COLORREF color = RGB(0, 0x80, 0xFF);
  Value offset(1e-9, Units::kNanosecond);
  Value gain(std::complex<double>(1.5, -2.25), Units::kVolt);
  std::vector<long> closed{1, -4, 9}, none;
  DoDataExchange(b, false, L"Flag", yes);
  DoDataExchange(b, false, L"Off", no);
  DoDataExchange(b, false, L"Italic", s);
  DoDataExchange(b, false, L"Count", i);
  DoDataExchange(b, false, L"Width", u);
  DoDataExchange(b, false, L"SourceID", l);
  DoDataExchange(b, false, L"Big", ul);
  DoDataExchange(b, false, L"Transparency", f);
  DoDataExchange(b, false, L"Min", min);
  DoDataExchange(b, false, L"Third", third);
  DoDataExchange(b, false, L"Tiny", tiny);
  DoDataExchange(b, false, L"Huge", huge);
  DoDataExchange(b, false, L"NegZero", negZero);
  DoDataExchange(b, false, L"Inf", inf);
  DoDataExchange(b, false, L"NaN", nan);
  DoDataExchange(b, false, L"Name", name);
  DoDataExchange(b, false, L"Empty", empty);
  DoDataExchangeRGB(b, false, L"LineColor", color);
  DoDataExchange(b, false, L"MaskXOffset", offset);
  DoDataExchange(b, false, L"Gain", gain);
  DoDataExchange(b, false, L"DigitalClosedRecordsItem", closed);
  DoDataExchange(b, false, L"None", none);

  CBlockFuncPtr map(L"StockNameIDMap");
  *map << CBlock_named_value(L"Header", CBlock_value(7L))
       << CBlock_named_value(L"Axis Y1 \"left\"", CBlock_value(8L)) << 0.1;
  CBlockFuncPtr cam(L"cam");
  CBlockFuncPtr xy(L"XYCam");
  *xy << true;
  *cam << xy;
  *map << cam;
  // The function is appended only once it is complete, because the block takes a copy and would
  // miss arguments added later.
  b << map << CBlock_func(L"MaskPoints");

  CBlockPtr list(L"SourceList");
  CBlockPtr item(L"ListItem");
  *item << CBlock(L"CurveDataSource");
  *list << item;
  b << list << CBlock(L"");
  return b;
}

TEST(BlockText, EveryItemKindRoundTripsByteForByte) {
  const std::string fixture = ReadFixture("all-kinds.kxb");
  ASSERT_FALSE(fixture.empty());
  CBlock built = AllKinds();
  // Comparing with a stored file holds the format itself in place. If writer and reader changed
  // together, a plain round trip would still pass, but files already saved would not read the
  // same.
  EXPECT_EQ(CBlockText::Write(built), fixture);

  // A block without a name accepts whatever name the text holds and takes it over, as the check
  // below shows.
  CBlock read;
  CBlockText::Error error;
  ASSERT_EQ(CBlockText::Read(fixture, read, &error), kReadOK) << error.message;
  EXPECT_EQ(read.GetName(), AString(L"PlotDisplayDataManager"));
  // The block contains a NaN, which is unequal to itself as a double, so equality of blocks must
  // treat two stored NaNs as the same.
  EXPECT_TRUE(read == built);
  EXPECT_EQ(CBlockText::Write(read), fixture);
}

TEST(BlockText, DoublesReadBackExactly) {
  const double cases[] = {0.1,
                          1.0 / 3.0,
                          2.0 / 3.0,
                          1e23,
                          9007199254740993.0,
                          4.9e-324,
                          2.2250738585072009e-308,
                          DBL_MAX,
                          -DBL_MIN,
                          123456789.12345678,
                          0.30000000000000004,
                          -1e-300,
                          6.02214076e23};
  CBlock b(L"D");
  // Writing the same key again appends another item and does not replace the first. All values can
  // thus share the name "d", but a look-up would find only the first, which is why the check walks
  // the items.
  for (double d : cases) DoDataExchange(b, false, L"d", d);
  float floats[] = {0.1f, FLT_MAX, FLT_MIN, 1.0f / 3.0f, -16777217.0f};
  for (float f : floats) DoDataExchange(b, false, L"f", f);
  CBlock read;
  ASSERT_EQ(CBlockText::Read(CBlockText::Write(b), read), kReadOK);
  std::size_t k = 0;
  for (const auto& item : read) {
    // The first 13 items are the doubles and the 5 after them the floats, so the running index
    // also chooses the type to read.
    if (k < std::size(cases)) {
      double d = 0;
      ASSERT_TRUE(item->GetValue(d));
      // Comparing the bytes is stricter than ==, which would let a zero of the wrong sign pass.
      EXPECT_EQ(std::memcmp(&d, &cases[k], sizeof d), 0) << cases[k];
    } else {
      float f = 0;
      ASSERT_TRUE(item->GetValue(f));
      EXPECT_EQ(f, floats[k - std::size(cases)]);
    }
    ++k;
  }
  // Without this count, items missing from the text would go unnoticed, since the loop checks only
  // what it finds.
  EXPECT_EQ(k, std::size(cases) + std::size(floats));
}

TEST(BlockText, PrecisionWritesThatManySignificantDigits) {
  CBlock b(L"EyeMaskDefinition");
  double third = 1.0 / 3.0;
  DoDataExchange(b, false, L"x", third);
  // 15 digits are too few to restore each double, so this trades exactness for shorter text: one
  // third becomes 0.333333333333333.
  std::string text = CBlockText::Write(b, 15);
  EXPECT_NE(text.find(". \"x\" f64 0.333333333333333\n"), std::string::npos) << text;
  // The shorter text is stable: reading and writing it again changes nothing.
  CBlock read;
  ASSERT_EQ(CBlockText::Read(text, read), kReadOK);
  // A decimal of up to 15 significant digits survives the way into a double and back, which is
  // what makes the second text equal to the first.
  EXPECT_EQ(CBlockText::Write(read, 15), text);
}

TEST(BlockText, IndependentOfTheProcessLocale) {
  CBlock b = AllKinds();
  // Written before the switch, so it shows the text with a decimal point that the comma locale
  // must not change.
  const std::string expected = CBlockText::Write(b);
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The copy is needed because the next setlocale call may overwrite the text behind the pointer.
  const std::string saved = old ? old : "C";
  if (!SwitchToCommaLocale()) {
    // Put back before the skip, because GTEST_SKIP returns from the test, and the switch may have
    // changed the locale before it gave up.
    std::setlocale(LC_ALL, saved.c_str());
    GTEST_SKIP() << "no locale with a decimal comma can be made here";
  }
  EXPECT_EQ(CBlockText::Write(b), expected);
  CBlock read;
  // A parser that follows the locale would stop at the point in "0.1" and take only the 0.
  EXPECT_EQ(CBlockText::Read(expected, read), kReadOK);
  EXPECT_TRUE(read == b);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(BlockText, ReaderAcceptsBlanksCrLfAndRawUtf8) {
  // One input mixes what a hand-edited file may hold: CR LF line ends, empty lines, tabs, several
  // blanks between the parts, blanks at the end of a line and unescaped UTF-8.
  const std::string text =
      "KXBT/1\r\n\r\n+   \"A\"\r\n\t. \"k\"   str \"Caf\xc3\xa9\"  \r\n  # \"v\" 2 5   "
      "6\r\n-\r\n\n";
  CBlock read(L"A");
  CBlockText::Error error;
  ASSERT_EQ(CBlockText::Read(text, read, &error), kReadOK) << error.message;
  AString v;
  DoDataExchange(read, true, L"k", v);
  EXPECT_EQ(v, AString(L"Caf\u00e9"));
  // Writing does not keep that layout. It uses two blanks for each level, plain line feeds and an
  // escape for the accented letter, so the text comes out in one standard form.
  EXPECT_EQ(CBlockText::Write(read),
            "KXBT/1\n+ \"A\"\n  . \"k\" str \"Caf\\{e9}\"\n  # \"v\" 2 5 6\n-\n");
}

struct Damaged {
  const char* text;
  // Counts from 1 and includes the version line. When the text just ends, it is the last line
  // present, and the message names the line where the open block or function began.
  int line;
  const char* message;  // part of the error text
};

TEST(BlockText, DamagedTextGivesAClearErrorAndKeepsTheCallersBlock) {
  // Each text breaks one rule, and the cases run from the version line through structure, values,
  // escapes and vectors to what follows the block. A number that is well formed but out of range,
  // such as 1e999 or 40000 for i16, counts as damage too.
  const Damaged cases[] = {
      {"", 1, "empty text"},
      {"KXBT/2\n+ \"A\"\n-\n", 1, "unsupported block text version"},
      {"<plot>\n", 1, "not a block text"},
      {"KXBT/1\n", 1, "holds no block"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" i32 1\n", 3, "ends inside block \"A\" opened at line 2"},
      {"KXBT/1\n+ \"A\"\n  * \"f\"\n  -\n-\n", 4, "function \"f\" opened at line 3"},
      {"KXBT/1\n+ \"A\"\n  ;\n-\n", 3, "';' closes a function"},
      {"KXBT/1\n. \"k\" i32 1\n", 2, "expected a block"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" i32 99999999999\n-\n", 3, "expected a 32-bit integer"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" i16 40000\n-\n", 3, "16-bit"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" u32 -1\n-\n", 3, "unsigned"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" f64 1e999\n-\n", 3, "expected a real number"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" f64 0x10\n-\n", 3, "expected a real number"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" f64 1,5\n-\n", 3, "expected a real number"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" bool true\n-\n", 3, "expected yes or no"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" int 1\n-\n", 3, "unknown value type 'int'"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" str \"open\n-\n", 3, "no closing quote"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" str \"a\\qb\"\n-\n", 3, "unknown escape \\q"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" str \"\\{}\"\n-\n", 3, "bad character code"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" str \"\\{123456789}\"\n-\n", 3, "bad character code"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" str \"tab\tin\"\n-\n", 3, "control character"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" rgb FF\n-\n", 3, "8 hex digits"},
      {"KXBT/1\n+ \"A\"\n  . \"k\" i32 1 2\n-\n", 3, "unexpected text '2'"},
      {"KXBT/1\n+ A\n-\n", 2, "expected a block name in double quotes"},
      {"KXBT/1\n+ \"A\"\n  : i32 1\n-\n", 3, "outside a function"},
      {"KXBT/1\n+ \"A\"\n  * \"f\"\n    . \"k\" i32 1\n  ;\n-\n", 4, "arguments start with ':'"},
      {"KXBT/1\n+ \"A\"\n  * \"f\"\n    + \"B\"\n", 4, "cannot be an argument"},
      {"KXBT/1\n+ \"A\"\n  # \"v\" 3 1 2\n-\n", 3, "more than the line holds"},
      {"KXBT/1\n+ \"A\"\n  # \"v\" 1 1 2\n-\n", 3, "unexpected text '2'"},
      {"KXBT/1\n+ \"A\"\n  # \"v\" 2 1 x\n-\n", 3, "expected a vector value"},
      {"KXBT/1\n+ \"A\"\n  ? what\n-\n", 3, "unexpected '?'"},
      {"KXBT/1\n+ \"A\"\n  \x01\n-\n", 3, "unexpected '\\x01'"},
      {"KXBT/1\n+ \"A\"\n-\n+ \"B\"\n-\n", 4, "unexpected text after the block"},
      {"KXBT/1\n+ \"B\"\n-\n", 2, "expected block \"Kept\", found \"B\""},
  };
  for (const Damaged& c : cases) {
    CBlock kept(L"Kept");
    int v = 3;
    DoDataExchange(kept, false, L"v", v);
    // Taken before the renaming below, so it holds both the old name and the one item to compare
    // with.
    const CBlock before = kept;
    std::string text = c.text;
    // The target needs the name in the text, or reading would end at the name mismatch and not
    // reach the damage. The last case holds only "B" and keeps "Kept" to provoke that very
    // mismatch.
    if (text.find("\"A\"") != std::string::npos) kept.SetName(L"A");
    CBlockText::Error error;
    EXPECT_EQ(CBlockText::Read(text, kept, &error), kReadFailed) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text << "\n" << error.message;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    // rfind from position 0 can only match at the start, so this checks that the message begins
    // with the line number.
    EXPECT_EQ(error.message.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << error.message;
    // The name goes back first, so that the comparison sees only what the failed read might have
    // changed.
    kept.SetName(L"Kept");
    EXPECT_TRUE(kept == before) << c.text;
  }
}

// A 32-bit real beyond single precision (too wide for it, or so small that it would round to
// zero) is no damage to the text: the file loads, a float does not take the item, and the number
// reaches the reader that repairs it and is written back as it was read.
TEST(BlockText, F32BeyondSinglePrecisionLoadsAndReadsAsNoFloat) {
  // 3.4028236e+38 is just above the largest float, about 3.4028235e+38. 1e-320 and -1e-50 lie
  // below the smallest positive float, about 1.4e-45, and would turn into zero.
  for (const char* number : {"1e+39", "-1e+308", "3.4028236e+38", "1e-320", "-1e-50"}) {
    const std::string text = std::string("KXBT/1\n+ \"A\"\n  . \"k\" f32 ") + number + "\n-\n";
    CBlock read(L"A");
    ASSERT_EQ(CBlockText::Read(text, read), kReadOK) << number;
    float single = 7.0f;
    EXPECT_EQ(DoDataExchange(read, true, L"k", single), kReadNotTaken) << number;
    EXPECT_EQ(single, 7.0f);
    double wide = 0.0;
    EXPECT_EQ(DoDataExchange(read, true, L"k", wide), kReadOK);
    // The item keeps the number at double precision although it is marked f32; otherwise it could
    // not be written back unchanged.
    EXPECT_EQ(wide, std::strtod(number, nullptr));
    EXPECT_EQ(CBlockText::Write(read), text);
  }
  // Within single precision the item is the float it always was.
  CBlock read(L"A");
  ASSERT_EQ(CBlockText::Read("KXBT/1\n+ \"A\"\n  . \"k\" f32 0.1\n-\n", read), kReadOK);
  double wide = 0.0;
  EXPECT_EQ(DoDataExchange(read, true, L"k", wide), kReadOK);
  // Inside the range the text is rounded to a float first. The double read is therefore about
  // 0.10000000149, not 0.1.
  EXPECT_EQ(wide, static_cast<double>(0.1f));
}

TEST(BlockText, EveryTruncationOfAFileFailsCleanly) {
  const std::string fixture = ReadFixture("all-kinds.kxb");
  // The position of the dash that closes the outermost block. A cut has to include it to leave a
  // complete text.
  const std::size_t lastClose = fixture.rfind("-\n");
  for (std::size_t n = 0; n < fixture.size(); ++n) {
    CBlock kept(L"PlotDisplayDataManager");
    CBlockText::Error error;
    ReadError r = CBlockText::Read(std::string_view(fixture).substr(0, n), kept, &error);
    // With n bytes kept, the dash at lastClose is included only when n is larger. As the loop
    // stops before the full size, that leaves just the cut before the final line end.
    if (n > lastClose) {
      EXPECT_EQ(r, kReadOK) << n;  // only the final line end is missing
      continue;
    }
    ASSERT_EQ(r, kReadFailed) << n;
    EXPECT_GT(error.line, 0);
    // Most cuts come after complete items, so an empty target shows that nothing parsed so far is
    // handed over when the read fails.
    EXPECT_EQ(kept.Size(), 0u);
  }
}

TEST(BlockText, DeepNestingIsRefusedAtTheLimit) {
  std::string text = "KXBT/1\n";
  // 100000 levels could exhaust the stack of a recursive reader, so the limit has to stop it while
  // reading and not after the tree is built.
  for (int i = 0; i < 100000; ++i) text += "+ \"n\"\n";
  CBlock kept;
  CBlockText::Error error;
  ASSERT_EQ(CBlockText::Read(text, kept, &error), kReadFailed);
  EXPECT_EQ(error.line, CBlockText::kMaxDepth + 2);
  EXPECT_NE(error.message.find("nest deeper than 100 levels"), std::string::npos);

  // Exactly at the limit is fine, in blocks and functions alike.
  std::string ok = "KXBT/1\n";
  // Fifty blocks and fifty functions inside them make 100 levels, so both kinds count towards the
  // same limit.
  for (int i = 0; i < 50; ++i) ok += "+ \"b\"\n";
  for (int i = 0; i < 50; ++i) ok += "* \"f\"\n";
  for (int i = 0; i < 50; ++i) ok += ";\n";
  for (int i = 0; i < 50; ++i) ok += "-\n";
  CBlock deep;
  ASSERT_EQ(CBlockText::Read(ok, deep, &error), kReadOK) << error.message;

  // And a block built deeper than the reader accepts is not written.
  CBlock tooDeep(L"0");
  // The start block is one level and each round wraps it in another, giving 101 after 100 rounds,
  // one more than the limit.
  for (int i = 0; i < CBlockText::kMaxDepth; ++i) {
    CBlock outer(L"x");
    // Appended before the move assignment, while tooDeep still holds the inner levels; the move
    // then makes the wrapped block the new start.
    outer << tooDeep;
    tooDeep = std::move(outer);
  }
  std::string out = "untouched";
  // This form of Write reports failure through its result and leaves the output string alone, so
  // the caller must check it before using the text.
  EXPECT_FALSE(CBlockText::Write(tooDeep, out));
  EXPECT_EQ(out, "untouched");
}

TEST(BlockText, HugeCountsAreRefusedBeforeAllocating) {
  // Each number fits into 64 bits and so passes as a count, but only two values follow. Even 3 is
  // refused, so the check compares with what the line can hold and not just with a fixed upper
  // limit.
  const char* counts[] = {"18446744073709551615", "9223372036854775807", "4000000000", "3"};
  for (const char* count : counts) {
    std::string text = std::string("KXBT/1\n+ \"A\"\n  # \"v\" ") + count + " 1 2\n-\n";
    CBlock kept;
    CBlockText::Error error;
    EXPECT_EQ(CBlockText::Read(text, kept, &error), kReadFailed) << count;
    EXPECT_EQ(error.line, 3);
    EXPECT_NE(error.message.find("more than the line holds"), std::string::npos) << error.message;
  }
  // This count has 23 digits and does not fit into 64 bits. It already fails as a number, hence
  // the different message.
  std::string tooBig = "KXBT/1\n+ \"A\"\n  # \"v\" 99999999999999999999999 1\n-\n";
  CBlock kept;
  CBlockText::Error error;
  EXPECT_EQ(CBlockText::Read(tooBig, kept, &error), kReadFailed);
  EXPECT_NE(error.message.find("the vector's count"), std::string::npos) << error.message;
}

TEST(BlockText, ReaderStepsThroughSeveralBlocks) {
  std::string text = "KXBT/1\n+ \"A\"\n-\n\n+ \"B\"\n  . \"k\" i32 1\n-\n";
  // Read refuses text after the first block, as the damaged cases show; the Reader takes one block
  // per call and remembers where it stopped.
  CBlockText::Reader reader(text);
  CBlockText::Error error;
  CBlock a, b, c;
  ASSERT_TRUE(reader.ReadBlock(a, &error));
  ASSERT_TRUE(reader.ReadBlock(b, &error));
  EXPECT_EQ(a.GetName(), AString(L"A"));
  EXPECT_EQ(b.Size(), 1u);
  EXPECT_TRUE(reader.AtEnd());
  // False alone does not mean damage. A caller that loops over blocks has to look at error.line as
  // well: 0 is the end of the text, a larger number is the line of a fault.
  EXPECT_FALSE(reader.ReadBlock(c, &error));
  EXPECT_EQ(error.line, 0);  // a clean end, no error
}

}  // namespace
