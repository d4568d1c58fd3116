// Internal checks: each site reports once with its file, line and expression text, execution
// goes on, and the sink can be read and reset.
#include <gtest/gtest.h>

#include <string>

#include "kxcore/diag/Assert.h"
#include "kxcore/diag/AssertSink.h"
#include "support/ProcessStateTest.h"

namespace {

using AssertTest = ProcessStateTest;

// A function with one check site that takes the neutral path on failure.
long IdOf(const int* p) {
  if (!KX_ASSERT(p != nullptr)) return -1;
  return *p;
}

TEST_F(AssertTest, EachSiteReportsOnceAndExecutionGoesOn) {
  int x = 5;
  EXPECT_EQ(IdOf(nullptr), -1);
  EXPECT_EQ(IdOf(nullptr), -1);
  EXPECT_EQ(IdOf(&x), 5);
  ASSERT_EQ(diag::AssertSink::Count(), 1u);
  const auto& r = diag::AssertSink::Reports()[0];
  EXPECT_EQ(r.expression, "p != nullptr");
  EXPECT_NE(r.file.find("AssertTest.cpp"), std::string::npos);
  EXPECT_GT(r.line, 0);

  // Another site reports on its own, also when it sits on the same line.
  for (int i = 0; i < 3; ++i) {
    KX_FAIL("No manager to ask");
    KX_ASSERT(!"Can not recognize saved attribute!!!");
  }
  EXPECT_EQ(diag::AssertSink::Count(), 3u);
  EXPECT_EQ(diag::AssertSink::Count("No manager to ask"), 1u);
  EXPECT_TRUE(diag::AssertSink::Has("!\"Can not recognize saved attribute!!!\""));
  KX_ASSERT(!ACHAR("Unimplemented plot type"));
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"Unimplemented plot type\")"));
}

// A path that is wrong wherever it is reached says why, and answers false.
bool Link(bool haveManager) {
  if (!haveManager) return KX_FAIL("No display-type manager to link the source to");
  return true;
}

TEST_F(AssertTest, FailReportsItsReasonOncePerSiteAndAnswersFalse) {
  EXPECT_TRUE(Link(true));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  EXPECT_FALSE(Link(false));
  EXPECT_FALSE(Link(false));
  ASSERT_EQ(diag::AssertSink::Count(), 1u);
  const auto& r = diag::AssertSink::Reports()[0];
  EXPECT_EQ(r.expression, "No display-type manager to link the source to");
  EXPECT_NE(r.file.find("AssertTest.cpp"), std::string::npos);
  EXPECT_GT(r.line, 0);

  diag::AssertSink::Reset();
  SetIgnoreAllAsserts_G(true);
  EXPECT_FALSE(Link(false));  // still the neutral result
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(AssertTest, ResetLetsSitesReportAgain) {
  IdOf(nullptr);
  EXPECT_EQ(diag::AssertSink::Count(), 1u);
  diag::AssertSink::Reset();
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  IdOf(nullptr);
  EXPECT_EQ(diag::AssertSink::Count(), 1u);
}

TEST_F(AssertTest, IgnoreAllAssertsReportsNothingAndKeepsTheSiteArmed) {
  EXPECT_FALSE(SetIgnoreAllAsserts_G(true));
  EXPECT_TRUE(IgnoreAllAsserts_G());
  EXPECT_EQ(IdOf(nullptr), -1);  // still the neutral result
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  EXPECT_TRUE(SetIgnoreAllAsserts_G(false));
  IdOf(nullptr);
  EXPECT_EQ(diag::AssertSink::Count(), 1u);

  SetIgnoreAllAsserts_G(true);
  diag::AssertSink::Reset();  // the reset also clears the ignore flag
  EXPECT_FALSE(IgnoreAllAsserts_G());
}

TEST_F(AssertTest, DirectCallsWithTheirOwnSiteFlag) {
  static diag::AssertSite site;
  ProcessAssertFailure_G("File.cpp", 12, "m_plotDoc", site);
  ProcessAssertFailure_G("File.cpp", 12, "m_plotDoc", site);
  ASSERT_EQ(diag::AssertSink::Count(), 1u);
  EXPECT_EQ(diag::AssertSink::Reports()[0].file, "File.cpp");
  EXPECT_EQ(diag::AssertSink::Reports()[0].line, 12);
}

}  // namespace
