// Token streams on real files and the block-object base (Read, Write, RecordError, scripting).
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/io/CToken_istream.h"
#include "kxcore/io/CToken_ostream.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/records/LongFileName.h"
#include "support/TempDir.h"

using namespace io;

namespace {

// Files of each test in a folder of its own.
class TokenFiles : public ::testing::Test {
 protected:
  AString Path(const char* name) const { return AString::FromUtf8((m_dir / name).string()); }
  std::string Contents(const char* name) const { return m_dir.ReadFile(name); }
  // GoogleTest builds a new fixture object for each test, so each test gets its own directory and
  // file names may repeat between tests.
  TempDir m_dir{"kxio"};
};

// A small persistent object in the attribute pattern: its own sub-block, summed results.
class Marker : public CStreamio_block_object {
 public:
  AString GetItemName() const override { return L"MarkerDataSource"; }
  // One function serves both directions, so the keys and their order cannot differ between reading
  // and writing. When reading, it looks up the sub-block named by GetItemName in the parent and
  // fills the members from it; when writing, it fills a new sub-block and adds it to the parent.
  ReadError DoDataExchange(CBlock& parent, bool reading) override {
    CBlockPtr block(GetItemName());
    if (reading) {
      parent >> block;
      // Returns before any member is touched, so an object whose sub-block is missing keeps its
      // values.
      if (!parent.Found()) return kReadNotFound;
    }
    CReadError err;
    // The id is left out in both directions while scripting: it is neither written into a script's
    // arguments nor expected from them.
    if (!IsInScripting()) err += io::DoDataExchange(*block, reading, L"MarkerID", m_id);
    err += io::DoDataExchange(*block, reading, L"MarkerName", m_name);
    err += io::DoDataExchange(*block, reading, L"Value", m_value);
    if (!reading) parent << block;
    // Keeps the summed result in the object, where GetRecordedError finds it after the call.
    RecordError(err);
    return err;
  }
  long m_id = 0;
  AString m_name;
  double m_value = 0;
};

TEST_F(TokenFiles, MaskFileWrittenAndReadBack) {
  CBlock mask(L"EyeMaskDefinition");
  CBlockPtr inner(L"EyeMaskDefinition");
  // One third does not fit into 15 decimal digits, so the value read back differs from this one
  // and shows that the precision reached the file.
  double upper = 1.0 / 3.0;
  io::DoDataExchange(*inner, false, L"UpperLimit", upper);
  CBlockFuncPtr points(L"MaskPoints");
  *points << 2u << 1.5e-10 << -0.25 << 2.5e-10 << 0.25;
  *inner << points;
  mask << inner;
  {
    CToken_ostream os(Path("eye.mask"), 544);
    // The precision must be set before the block is written; the file is compared below with
    // CBlockText::Write at the same 15 digits.
    os.SetPrecision(15);
    os << mask;
    EXPECT_FALSE(os.fail());
    // The file is closed before Contents and the input stream open it, so that they see all of the
    // text.
    EXPECT_TRUE(os.Close());
  }
  EXPECT_EQ(Contents("eye.mask"), CBlockText::Write(mask, 15));

  CToken_istream is(LongFileName(Path("eye.mask")), 1);
  CBlock read(L"EyeMaskDefinition");
  is >> read;
  ASSERT_FALSE(is.fail()) << is.GetErrorText();
  CBlockPtr readInner(L"EyeMaskDefinition");
  read >> readInner;
  ASSERT_TRUE(read.Found());
  CBlockFuncPtr readPoints(L"MaskPoints");
  *readInner >> readPoints;
  int count = 0;  // written unsigned, read as int
  *readPoints >> count;
  EXPECT_TRUE(readPoints->Found());
  EXPECT_EQ(count, 2);
  double u = 0;
  io::DoDataExchange(*readInner, true, L"UpperLimit", u);
  EXPECT_EQ(u, 0.333333333333333);  // 15 significant digits, as asked
}

TEST_F(TokenFiles, SeveralBlocksAndPlainLinesInOneStream) {
  {
    CToken_ostream os(Path("two.kxb"));
    os << CBlock(L"A") << CBlock(L"B");
    EXPECT_TRUE(os.Close());
  }
  // The header line stands once at the start of the stream, not before each block.
  EXPECT_EQ(Contents("two.kxb"), "KXBT/1\n+ \"A\"\n-\n+ \"B\"\n-\n");
  CToken_istream is(Path("two.kxb"));
  // Blocks without a name take theirs from the file, as b shows below; c keeps its own name
  // because the third read finds no block.
  CBlock a, b, c(L"C");
  is >> a >> b;
  EXPECT_FALSE(is.fail());
  EXPECT_EQ(b.GetName(), AString(L"B"));
  is >> c;
  EXPECT_TRUE(is.fail());
  EXPECT_NE(is.GetErrorText().find("no further block"), std::string::npos);
  EXPECT_EQ(c.GetName(), AString(L"C"));

  {
    CToken_ostream os(Path("table.csv"), 544);
    // "m1" is right-aligned in 18 columns, which gives the 16 blanks expected below. No block is
    // written to this stream, so the file has no header line.
    os.WriteLine(AString::Format(L"%s%s%*s", L"", L"", 18, L"m1"));
    os.WriteUnformatted(L"\u00e9");
    os.EndLine();
    EXPECT_TRUE(os.Close());
  }
  EXPECT_EQ(Contents("table.csv"), std::string(16, ' ') + "m1\n\xc3\xa9\n");
}

// Failures raise no exception: they stay in the stream's state, where fail, Close and GetErrorText
// report them, and a read that fails leaves its target block as it was.
TEST_F(TokenFiles, FailuresAreDetectable) {
  CToken_ostream toDir(AString::FromUtf8(m_dir.String()), 544);  // a directory is no file
  EXPECT_TRUE(toDir.fail());
  toDir << CBlock(L"A");
  EXPECT_TRUE(toDir.fail());
  EXPECT_FALSE(toDir.Close());

  CToken_ostream unopened;
  EXPECT_TRUE(unopened.fail());

  CToken_istream missing(Path("missing.mask"));
  EXPECT_TRUE(missing.fail());
  EXPECT_NE(missing.GetErrorText().find("cannot open"), std::string::npos);
  CBlock kept(L"K");
  // The child is there to show that reading from a stream that never opened does not empty the
  // block.
  kept << CBlock(L"child");
  missing >> kept;
  EXPECT_EQ(kept.Size(), 1u);

  {
    std::ofstream f(m_dir / "damaged.mask", std::ios::binary);
    f << "KXBT/1\n+ \"EyeMaskDefinition\"\n  . \"UpperLimit\" f64 1.5.2\n-\n";
  }
  CToken_istream damaged(Path("damaged.mask"));
  // Opening succeeds, because the damage is noticed only when a block is read.
  EXPECT_FALSE(damaged.fail());
  CBlock mask(L"EyeMaskDefinition");
  mask << CBlock(L"old");
  damaged >> mask;
  EXPECT_TRUE(damaged.fail());
  EXPECT_EQ(damaged.GetErrorLine(), 3);
  EXPECT_EQ(damaged.GetErrorText(), "line 3: expected a real number, found '1.5.2'");
  // The old child is still the only content: nothing of a block that fails to parse reaches the
  // target, not even its readable part.
  EXPECT_EQ(mask.Size(), 1u);
  EXPECT_EQ(mask.Item(0)->GetName(), AString(L"old"));
}

TEST(BlockObject, ReadWriteRecordAndScripting) {
  Marker m;
  m.m_id = 12;
  m.m_name = L"m1";
  m.m_value = 2.5;
  CBlock parent(L"ListItem");
  EXPECT_TRUE(m.Write(parent));

  Marker r;
  EXPECT_EQ(r.Read(parent), kReadOK);
  EXPECT_EQ(r.m_id, 12);
  EXPECT_EQ(r.m_name, AString(L"m1"));
  EXPECT_EQ(r.GetRecordedError(), kReadOK);

  // Missing sub-block: 2, nothing changes.
  Marker untouched;
  untouched.m_id = 3;
  EXPECT_EQ(untouched.Read(CBlock(L"Other")), kReadNotFound);
  EXPECT_EQ(untouched.m_id, 3);

  // A script argument block leaves out the id; the flag is off again afterwards.
  CBlock script(L"Args");
  EXPECT_TRUE(m.GetScriptArgBlock(script));
  EXPECT_FALSE(m.IsInScripting());
  Marker fromScript;
  // A value that m does not have (its id is 12), so an id taken from the script block would show.
  fromScript.m_id = 99;
  EXPECT_EQ(fromScript.SetScriptArgBlock(script), kReadOK);
  EXPECT_EQ(fromScript.m_id, 99);
  EXPECT_EQ(fromScript.m_name, AString(L"m1"));
  Marker plain;
  // Outside scripting MarkerID is expected. Name and value are present, yet the one missing key
  // decides the summed result.
  EXPECT_EQ(plain.Read(script), kReadNotFound);  // the id is not in a script block
  EXPECT_EQ(plain.GetRecordedError(), kReadNotFound);

  // Copies carry the recorded result.
  Marker copy(plain);
  EXPECT_EQ(copy.GetRecordedError(), kReadNotFound);
}

// The lower-case write and read work on a token stream directly, without a parent block supplied
// by the caller.
TEST_F(TokenFiles, BlockObjectThroughAStream) {
  Marker m;
  m.m_name = L"m2";
  {
    CToken_ostream os(Path("m.kxb"));
    EXPECT_TRUE(m.write(os));
    os.Close();
  }
  Marker r;
  CToken_istream is(Path("m.kxb"));
  EXPECT_EQ(r.read(is), kReadOK);
  EXPECT_EQ(r.m_name, AString(L"m2"));
  // One write put one item into the file. The end of the stream counts as a failed read, unlike a
  // missing sub-block, which gives kReadNotFound.
  EXPECT_EQ(r.read(is), kReadFailed);  // nothing more in the file
}

}  // namespace
