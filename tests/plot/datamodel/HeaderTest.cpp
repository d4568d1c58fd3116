// The plot header source and its undoable data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datamodel/CUndoableAString.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "support/ProcessStateTest.h"
#include "support/SavedKeys.h"

namespace {

// Checks the plot header source: its defaults, the keys it saves, how it reads a saved company
// name, and the undoable value objects around it. Saved data travels in an outer item block with a
// PlotHeaderDataSource sub-block, written by the source itself or built here with the company name
// alone. The sub-block is filled before it is inserted, so the result does not depend on whether
// insertion copies it.
io::CBlock HeaderBlockWithCompany(const wchar_t* company) {
  io::CBlock block(L"Item");
  io::CBlockPtr sub(L"PlotHeaderDataSource");
  AString name(company);
  io::DoDataExchange(*sub, false, L"CompanyName", name);
  block << sub;
  return block;
}

using HeaderTest = ProcessStateTest;

TEST_F(HeaderTest, DefaultsAndBlockWithoutIdOrName) {
  PlotHeaderDataSource header(17);
  EXPECT_EQ(header.GetCompanyName(), AString(L"Velmar LLC"));
  EXPECT_TRUE(header.GetHeaderData().GetShowDesignName());
  EXPECT_TRUE(header.GetProjectFileName().empty());

  header.SetProjectFileName(L"/p/a.kxp");
  header.GetHeaderDataForEdit().SetShowDesignName(false);
  io::CBlock block(L"Item");
  ASSERT_TRUE(header.Write(block));
  // The full list of keys shows that neither id nor source name is saved.
  EXPECT_EQ(SavedKeys(block, L"PlotHeaderDataSource"),
            (std::vector<std::wstring>{L"CompanyName", L"ShowDesignName", L"ProjectFileName"}));

  PlotHeaderDataSource back(3);
  EXPECT_EQ(back.Read(block), 0);
  // With no id in the block, the reader keeps its own 3 instead of taking the writer's 17, and the
  // read still succeeds.
  EXPECT_EQ(back.GetID(), 3);
  EXPECT_EQ(back.GetName(), AString(L"Header"));
  EXPECT_EQ(back.GetProjectFileName(), AString(L"/p/a.kxp"));
  EXPECT_FALSE(back.GetHeaderData().GetShowDesignName());
}

TEST_F(HeaderTest, FormerCompanyNameReadsAsTheCurrentOne) {
  struct Case {
    const wchar_t* saved;
    const wchar_t* shown;
  };
  // The match ignores letter case but needs the whole name: the second row is replaced, while the
  // third only begins with the former name and stays as saved.
  const Case cases[] = {{L"Velmar Corporation", L"Velmar LLC"},
                        {L"VELMAR corporation", L"Velmar LLC"},
                        {L"Velmar Corporation Ltd", L"Velmar Corporation Ltd"},
                        {L"Acme", L"Acme"}};
  for (const Case& c : cases) {
    PlotHeaderDataSource header(1);
    header.Read(HeaderBlockWithCompany(c.saved));
    EXPECT_EQ(header.GetCompanyName(), AString(c.shown));
  }
}

TEST_F(HeaderTest, ValueObjectsCloneAndAssignOnlyTheirOwnClass) {
  CPlotHeaderData data;
  data.SetCompanyName(L"X");
  // Clone returns a base pointer the caller must delete, so the smart pointer takes it.
  std::unique_ptr<MUndoableObject> clone(data.Clone());
  auto* copy = dynamic_cast<CPlotHeaderData*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetCompanyName(), AString(L"X"));

  CUndoableAString text(L"t");
  // Assign accepts the base type, so a wrong class shows up only at run time, as a report.
  data.Assign(&text);  // a foreign object changes nothing
  EXPECT_EQ(data.GetCompanyName(), AString(L"X"));
  EXPECT_TRUE(diag::AssertSink::Has("fromHeaderData"));
  CUndoableAString other;
  other.Assign(&text);
  EXPECT_EQ(other.GetString(), AString(L"t"));
}

}  // namespace
