#pragma once
// Number columns of a CSV file as simulators write them, read as a stream: a header line of
// column names (or none: a first row of numbers is data, and its columns are named by
// position), then one row per line. Fields are separated by commas, or, when the first line
// holds neither a comma nor a ";", by runs of blanks and tabs. Only the columns asked for are
// converted and kept, so other columns may hold anything, and memory grows with the rows of the
// columns asked for, not with the file. Plain rows (no quotes) are converted straight from the
// read buffer; any other line goes through the full parser, which also words every refusal.
// Accepted: a UTF-8 byte-order mark, fields and header names in double quotes (with "" for a
// quote, and line breaks inside), blanks around fields, a leading "+" on numbers, blank lines
// and lines starting with "#". Numbers are read in the C format; "nan" and "inf" (any case,
// any sign) are read as gaps (NaN) when the caller takes gaps, else refused. When a field in
// error holds ";" or a tab, the message says that the file looks separated by it.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CsvColumns {
 public:
  // Limits; host/README.md states them.
  static constexpr std::size_t kMaxRows = 100'000'000;
  static constexpr std::size_t kMaxHeaderBytes = 1 << 20;
  static constexpr std::size_t kMaxNumberBytes = 256;  // a longer field is no number

  // What a "nan" or "inf" field of a named column is: refused, or a gap (NaN), which curves
  // pass over.
  enum class NotANumber { Refused, Gap };

  // Reads the columns named (by header name, else by 1-based number) from the open file, in
  // the order named. False, with the reason (and line) in `error`, for an unreadable or
  // malformed file, an unknown column, a field that is not a number, or no data rows.
  bool Read(int fd, const std::vector<std::string>& names, std::string& error,
            NotANumber notANumber = NotANumber::Refused);

  // Read asks the first column named to never fall from one row to the next (the times of a
  // waveform); a row whose value falls is refused with its line.
  void RequireFirstColumnRising() { m_rising = true; }

  // Whether the file had no header line (its columns are named by position only).
  bool Headerless() const { return m_headerless; }
  // The header's name of the i-th column named (named by its number or by its name); empty
  // when the file has no header line.
  std::string ColumnName(std::size_t i) const {
    return m_headerless ? std::string() : m_header.at(m_slotField.at(i));
  }

  // The i-th column named; all have Rows() values.
  const std::vector<double>& Column(std::size_t i) const { return m_columns.at(i); }
  std::size_t Rows() const { return m_rows; }
  // Hands the i-th column over; it is empty here afterwards.
  std::vector<double> Take(std::size_t i) { return std::move(m_columns.at(i)); }

 private:
  // Between: after a field that blanks ended, in a blank-separated file.
  enum class State { RecordStart, Comment, FieldStart, Unquoted, Quoted, QuoteInQuoted, Between };

  bool Feed(const char* data, std::size_t size);
  // One byte through the full parser.
  bool Step(char c);
  // A whole row [b, e) without its line end, converted in place. False when the line needs the
  // full parser: it holds a quote, or something in it is refused (the parser words why).
  bool ReadPlainRow(const char* b, const char* e);
  // The fields of a plain row into m_rowValues; false as ReadPlainRow. [p, e) starts at the
  // row's first field for blank separators.
  bool SplitCommaRow(const char* p, const char* e);
  bool SplitBlankRow(const char* p, const char* e);
  // The separator, from the file's first line that is neither blank nor a comment, [b, e).
  void ChooseSeparator(const char* b, const char* e);
  // A field's text as a number of a named column (NaN for a gap when gaps are taken).
  bool ToValue(const char* first, const char* last, double& value) const;
  bool IsSeparator(char c) const {
    return m_blankSeparated ? c == ' ' || c == '\t' || c == '\r' : c == ',';
  }
  // Room for the rows the file still holds, judged from what the rows so far took.
  void ReserveRows(unsigned long long fileBytes, unsigned long long bytesRead);
  bool Finish();
  void StartRecord();
  void StartField();
  void Append(char c);
  void EndField();
  bool EndRecord();
  bool UseHeader();
  // Sets the error; a separator (';' or a tab) adds that the file looks separated by it.
  bool Fail(const std::string& what, char separator = 0);
  // Whether a row's first named value falls below the row before, when that is refused.
  bool Falls(double first) const {
    return m_rising && !m_columns.empty() && !m_columns[0].empty() && first < m_columns[0].back();
  }

  std::vector<std::string> m_names;  // as asked
  bool m_gaps = false;               // "nan" and "inf" read as NaN
  bool m_rising = false;             // see RequireFirstColumnRising
  bool m_separatorKnown = false;
  bool m_blankSeparated = false;  // runs of blanks and tabs separate fields, not commas
  bool m_headerless = false;
  std::vector<std::vector<double>> m_columns;
  std::string m_error;

  // The parse in progress.
  State m_state = State::RecordStart;
  long m_line = 1;        // physical line of the next byte
  long m_recordLine = 1;  // where the current record started
  std::size_t m_field = 0;
  bool m_blank = true;  // the record so far is blanks only
  bool m_semicolon = false;
  bool m_tab = false;
  bool m_keep = false;  // the current field's text is wanted
  bool m_quoted = false;
  std::string m_text;
  bool m_inHeader = true;
  std::size_t m_headerBytes = 0;
  std::vector<std::string> m_header;
  std::vector<bool> m_wanted;            // by field index
  std::vector<std::size_t> m_slotField;  // field index of each column asked for
  std::vector<std::string> m_kept;       // texts of the wanted fields of the record
  std::vector<char> m_keptTooLong;       // by field: its text passed kMaxNumberBytes
  bool m_tooLong = false;                // the current field's text did
  std::vector<double> m_rowValues;       // by field, for a plain row
  bool m_reserved = false;
  std::size_t m_rows = 0;
};
