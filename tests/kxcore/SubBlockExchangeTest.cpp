// The sub-block frame: found or appended by name, a missing one answers 2 and runs nothing,
// and the object form names the block after the object and records the result on it.
#include <gtest/gtest.h>

#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"

namespace {

// An object with two fields that uses one function for both directions: the reading argument
// decides whether the fields are filled from the block or written to it.
class Range : public io::CStreamio_block_object {
 public:
  AString GetItemName() const override { return L"Range"; }
  io::ReadError DoDataExchange(io::CBlock& parent, bool reading) override {
    // Passing the object instead of a name selects the form that takes the block's name from
    // GetItemName.
    return io::DoDataExchangeSubBlock(parent, reading, *this, [&](io::CBlock& block) {
      io::CReadError err;
      // The results are gathered with += and there is no early return, so "Max" is still tried
      // when "Min" fails.
      err += io::DoDataExchange(block, reading, L"Min", m_min);
      err += io::DoDataExchange(block, reading, L"Max", m_max);
      return err;
    });
  }
  int m_min = 0;
  int m_max = 0;
};

TEST(SubBlockExchangeTest, WritingAppendsTheFilledSubBlockAfterWhatIsThere) {
  io::CBlock parent(L"Parent");
  int first = 1;
  io::DoDataExchange(parent, false, L"First", first);
  int runs = 0;
  io::ReadError r = io::DoDataExchangeSubBlock(parent, false, L"Sub", [&](io::CBlock& sub) {
    ++runs;
    int v = 5;
    io::DoDataExchange(sub, false, L"V", v);
    // A result other than kReadOK, to show that it is handed back unchanged and that the sub-block
    // is appended all the same.
    return io::kReadNotTaken;
  });
  EXPECT_EQ(io::kReadNotTaken, r);
  EXPECT_EQ(1, runs);
  ASSERT_EQ(2u, parent.Size());
  // Position 0 holds "First", so the new block comes after it.
  EXPECT_EQ(AString(L"Sub"), parent.Item(1)->GetName());
  io::CBlockPtr sub(L"Sub");
  parent >> sub;
  int v = 0;
  EXPECT_EQ(0, io::DoDataExchange(*sub, true, L"V", v));
  EXPECT_EQ(5, v);
}

TEST(SubBlockExchangeTest, ReadingFindsTheSubBlockByNameAndPassesTheResultOn) {
  io::CBlock parent(L"Parent");
  io::CBlock other(L"Other");
  io::CBlock sub(L"Sub");
  int v = 9;
  io::DoDataExchange(sub, false, L"V", v);
  // "Other" goes in first, so taking the first block instead of searching by name would fail.
  parent << other << sub;
  int read = 0;
  io::ReadError r = io::DoDataExchangeSubBlock(parent, true, L"Sub", [&](io::CBlock& block) {
    return io::DoDataExchange(block, true, L"V", read);
  });
  EXPECT_EQ(io::kReadOK, r);
  EXPECT_EQ(9, read);
  // Reading must not append a block.
  EXPECT_EQ(2u, parent.Size());
}

TEST(SubBlockExchangeTest, MissingSubBlockAnswersNotFoundAndRunsNothing) {
  io::CBlock parent(L"Parent");
  parent << io::CBlock(AString(L"Other"));
  bool ran = false;
  io::ReadError r = io::DoDataExchangeSubBlock(parent, true, L"Sub", [&](io::CBlock&) {
    ran = true;
    return io::kReadOK;
  });
  EXPECT_EQ(io::kReadNotFound, r);
  EXPECT_FALSE(ran);
  // The failed search also shows in the parent's own state.
  EXPECT_FALSE(parent.Found());
}

TEST(SubBlockExchangeTest, ObjectFormNamesTheBlockAfterTheObjectAndRecordsTheResult) {
  Range saved;
  // Neither value is the default 0, so the reading below must really bring them back.
  saved.m_min = -3;
  saved.m_max = 8;
  io::CBlock parent(L"Parent");
  EXPECT_TRUE(saved.Write(parent));
  ASSERT_EQ(1u, parent.Size());
  EXPECT_EQ(AString(L"Range"), parent.Item(0)->GetName());

  Range read;
  EXPECT_EQ(io::kReadOK, read.Read(parent));
  EXPECT_EQ(-3, read.m_min);
  EXPECT_EQ(8, read.m_max);

  // A sub-block without "Max": the fields' result is recorded.
  io::CBlock partial(L"Parent");
  io::CBlock range(L"Range");
  int min = 4;
  io::DoDataExchange(range, false, L"Min", min);
  partial << range;
  // "Min" is read before the missing "Max" is noticed, so m_min becomes 4 while m_max keeps the 8
  // from the earlier read.
  EXPECT_EQ(io::kReadNotFound, read.Read(partial));
  EXPECT_EQ(io::kReadNotFound, read.GetRecordedError());
  EXPECT_EQ(4, read.m_min);
  EXPECT_EQ(8, read.m_max);

  // No sub-block at all: nothing runs and nothing is recorded.
  read.RecordError(io::kReadNotTaken);
  // kReadNotTaken was recorded just before, so finding it afterwards shows that this read returned
  // its result without recording it.
  EXPECT_EQ(io::kReadNotFound, read.Read(io::CBlock(L"Parent")));
  EXPECT_EQ(io::kReadNotTaken, read.GetRecordedError());
}

}  // namespace
