// The host's CSV reader: only the columns a scenario names are converted, the forms files come
// in are accepted, errors say where and why, and a large file is read as a stream.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CsvColumns.h"
#include "support/TempDir.h"

namespace {

// Reads the text as a file, asking for the columns named.
bool ReadText(const std::string& text, const std::vector<std::string>& names, CsvColumns& csv,
              std::string& error) {
  TempDir dir("csv");
  { std::ofstream(dir / "in.csv", std::ios::binary) << text; }
  const int fd = ::open((dir / "in.csv").c_str(), O_RDONLY | O_CLOEXEC);
  EXPECT_GE(fd, 0);
  const bool ok = csv.Read(fd, names, error);
  ::close(fd);
  return ok;
}

TEST(CsvColumns, ReadsTheNamedColumnsInTheFormsFilesComeIn) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    std::vector<std::vector<double>> columns;
  };
  const Case cases[] = {
      {"a text column nobody names",
       "x,label,y\n1,first,10\n2,second,20\n",
       {"x", "y"},
       {{1, 2}, {10, 20}}},
      {"columns by number and in any order", "a,b,c\n1,2,3\n4,5,6\n", {"3", "1"}, {{3, 6}, {1, 4}}},
      {"a byte-order mark", "\xEF\xBB\xBFx,y\n1,2\n", {"x", "y"}, {{1}, {2}}},
      {"a leading plus", "x,y\n+1.5,+.5\n-2,+3e2\n", {"x", "y"}, {{1.5, -2}, {0.5, 300}}},
      {"quoted fields and headers, quotes doubled inside",
       "\"time, s\",\"say \"\"hi\"\"\",v\n\"1\",\"a \"\"b\"\", c\",\" 2 \"\n",
       {"time, s", "v"},
       {{1}, {2}}},
      {"a quoted field over two lines",
       "x,note,y\n1,\"two\nlines\",2\n3,x,4\n",
       {"x", "y"},
       {{1, 3}, {2, 4}}},
      {"blank lines and comments",
       "# logger 2.1\n\nx,y\n\n1,2\n# pause\n  \n3,4\n",
       {"x", "y"},
       {{1, 3}, {2, 4}}},
      {"CR LF line ends and no last line end", "x,y\r\n1,2\r\n3,4", {"x", "y"}, {{1, 3}, {2, 4}}},
      {"blanks around fields and names", " x , y \n 1 ,\t2\n", {"x", "y"}, {{1}, {2}}},
      {"one column named twice", "x,y\n1,2\n", {"x", "x"}, {{1}, {1}}},
      {"columns named alike, taken by number",
       "f v(out) v(out)\n1 2 3\n",
       {"1", "2", "3"},
       {{1}, {2}, {3}}},
      {"blanks after a number, however many",
       "x,y\n1,77" + std::string(400, ' ') + "\n2,\"88" + std::string(400, ' ') + "\"\n",
       {"x", "y"},
       {{1, 2}, {77, 88}}},
      // As a simulator's data writer gives them: blanks or tabs between fields, maybe no
      // header.
      {"blank-separated, runs of blanks and tabs",
       "  time    v(out)\n 0.0   1.5\n\t1e-9\t \t-2.5  \r\n",
       {"time", "v(out)"},
       {{0, 1e-9}, {1.5, -2.5}}},
      {"tab-separated with quoted names", "\"t s\"\ty\n1\t\"2\"\n", {"t s", "y"}, {{1}, {2}}},
      {"no header: the first row is data, columns by number",
       "# written by a simulator\n0 1.5 7\n1 2.5 8\n",
       {"3", "1"},
       {{7, 8}, {0, 1}}},
      {"no header, comma-separated, a last line without its end", "1,2\n3,4", {"2"}, {{2, 4}}},
      {"a one-column file", "v\n1\n2\n", {"v"}, {{1, 2}}},
      {"a one-column file without header", "1\n2\n", {"1"}, {{1, 2}}},
      {"a header of names that look like numbers in part", "1x 2\n5 6\n", {"1x"}, {{5}}},
      {"a line longer than the read buffer",
       "x,note,y\n1,\"" + std::string(3 << 20, 'n') + "\",2\n3,,4\n",
       {"x", "y"},
       {{1, 3}, {2, 4}}},
  };
  for (const Case& c : cases) {
    CsvColumns csv;
    std::string error;
    ASSERT_TRUE(ReadText(c.text, c.names, csv, error)) << c.what << ": " << error;
    EXPECT_EQ(csv.Rows(), c.columns.front().size()) << c.what;
    for (std::size_t i = 0; i < c.columns.size(); ++i)
      EXPECT_EQ(csv.Column(i), c.columns[i]) << c.what << ", column " << i;
  }
}

TEST(CsvColumns, ReadsNanAndInfAsGapsWhenAsked) {
  // The plain path and the full parser (a quoted field sends its line there) agree.
  const std::string text =
      "x,y\n1,nan\n2,-Inf\n3,\"+inf\"\n4,NaN\n5,5\n6,infinity\n7,\"nan\"\n8, -nan \n";
  for (const std::string& file : {text, std::string("1 nan\n2 INF\n3 \"-inf\"\n4 4\n")}) {
    CsvColumns csv;
    std::string error;
    TempDir dir("csv-gaps");
    { std::ofstream(dir / "in.csv", std::ios::binary) << file; }
    const int fd = ::open((dir / "in.csv").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(csv.Read(fd, {"1", "2"}, error, CsvColumns::NotANumber::Gap)) << error;
    ::close(fd);
    std::string gaps;
    for (double v : csv.Column(1)) gaps += std::isnan(v) ? 'g' : std::isfinite(v) ? 'n' : 'i';
    EXPECT_EQ(gaps, file == text ? "ggggnggg" : "gggn") << file;
    EXPECT_EQ(csv.Column(0).size(), csv.Rows());
  }
}

TEST(CsvColumns, RefusesWithWhereAndWhy) {
  struct Case {
    std::string text;
    std::vector<std::string> names;
    std::string error;
  };
  const Case cases[] = {
      {"x,y\n1,2\n3,abc\n", {"x", "y"}, "line 3: 'abc' is no number"},
      {"x,y\n1,\n", {"x", "y"}, "line 2: '' is no number"},
      {"x,y\n1,2,3\n", {"x", "y"}, "line 2 has 3 field(s), the header 2"},
      {"x,y\n", {"x", "y"}, "the file has a header line but no rows"},
      {"x,y\n\n# nothing\n", {"x", "y"}, "the file has a header line but no rows"},
      {"", {"x"}, "the file has no header line"},
      {"# only a comment\n", {"x"}, "the file has no header line"},
      {"x,y\n1,2\n", {"z"}, "no column 'z'"},
      {"x,y\n1,2\n", {"3"}, "no column '3'"},
      // A complex vector written under its name twice: the name says neither column.
      {"f v(out) v(out)\n1 2 3\n",
       {"f", "v(out)", "v(out)"},
       "the name 'v(out)' is ambiguous: the header gives it to columns 2 and 3 (name the column "
       "by its number)"},
      {"a,b,a,a\n1,2,3,4\n",
       {"a"},
       "the name 'a' is ambiguous: the header gives it to columns 1, 3 and 4 (name the column by "
       "its number)"},
      {"x,y\n1,\"2\n", {"x", "y"}, "line 2: a quoted field has no closing quote"},
      {"x,y\n1,++2\n", {"x", "y"}, "line 2: '++2' is no number"},
      {"x,y\n1,inf\n", {"x", "y"}, "line 2: 'inf' is no number"},
      // A field too long to be a number is refused whole, not read as its first digits.
      {"x,y\n1," + std::string(300, '9') + "\n",
       {"x", "y"},
       "line 2: '" + std::string(40, '9') + "...' is no number"},
      {"x,y\n1,\"" + std::string(300, '9') + "\"\n",
       {"x", "y"},
       "line 2: '" + std::string(40, '9') + "...' is no number"},
      {"x,y\n1,5" + std::string(300, ' ') + "5\n", {"x", "y"}, "line 2: '5...' is no number"},
      // What looks like another separator is named.
      {"x;y\n1;2\n",
       {"x"},
       "no column 'x' (the file looks separated by ';'; fields are separated by commas)"},
      {"x,y\n1,2;5\n",
       {"x", "y"},
       "line 2: '2;5' is no number (the file looks separated by ';'; fields are separated by "
       "commas)"},
      {"x,y\n1\t2\n",
       {"x"},
       "line 2 has 1 field(s), the header 2 (the file looks separated by tabs; fields are "
       "separated by commas)"},
      // Without a header, columns have no names but their numbers, and rows keep the first's
      // width.
      {"1 2\n3 4\n",
       {"x"},
       "no column 'x' (the file has no header line: its columns are named "
       "by number, 1 to 2)"},
      {"1 2\n3 4\n",
       {"3"},
       "no column '3' (the file has no header line: its columns are named "
       "by number, 1 to 2)"},
      {"1,2\n3\n", {"1"}, "line 2 has 1 field(s), the first row 2"},
      {"x y\n1 2 3\n", {"x"}, "line 2 has 3 field(s), the header 2"},
      {"x y\n1 \"2\n", {"x"}, "line 2: a quoted field has no closing quote"},
      // A gap is read only where the caller takes gaps.
      {"x,y\n1,nan\n", {"x", "y"}, "line 2: 'nan' is no number"},
      {"1 nan\n", {"1", "2"}, "line 1: 'nan' is no number"},
  };
  for (const Case& c : cases) {
    CsvColumns csv;
    std::string error;
    EXPECT_FALSE(ReadText(c.text, c.names, csv, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// Peak resident memory of the process in kB, after clearing it when asked.
long PeakKb(bool reset) {
  if (reset) std::ofstream("/proc/self/clear_refs") << "5";
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Memory follows the columns asked for, not the file: a file ten times the size of the two
// numeric columns named loads in about their size.
TEST(CsvColumns, ReadsALargeFileAsAStream) {
  constexpr long kRows = 1000000;
  TempDir dir("csv-large");
  const auto path = dir / "large.csv";
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("x,note,y,more\n", f);
    const std::string filler(120, 'n');
    for (long i = 0; i < kRows; ++i)
      std::fprintf(f, "%ld,%s,%ld.5,\"%s\"\n", i, filler.c_str(), i % 1000, "text, quoted");
    ASSERT_EQ(std::fclose(f), 0);
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  CsvColumns csv;
  std::string error;
  const long before = PeakKb(true);
  ASSERT_TRUE(csv.Read(fd, {"x", "y"}, error)) << error;
  const long grown = PeakKb(false) - before;
  ::close(fd);
  ASSERT_EQ(csv.Rows(), static_cast<std::size_t>(kRows));
  EXPECT_EQ(csv.Column(0)[kRows - 1], kRows - 1);
  EXPECT_EQ(csv.Column(1)[1234], 234.5);
  const long columnsKb = 2 * kRows * 8 / 1024;  // the two columns asked for
  const long fileKb = static_cast<long>(std::filesystem::file_size(path) / 1024);
  ASSERT_GT(fileKb, 8 * columnsKb);
  // Reading holds the columns once, reserved from the file's size, plus the read buffer.
  EXPECT_LT(grown, columnsKb * 5 / 4 + 8 * 1024) << "file " << fileKb << " kB";
}

}  // namespace
