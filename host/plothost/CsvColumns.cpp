#include "CsvColumns.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// A number in the C format, with an optional leading "+", filling [first, last) exactly; "nan"
// and "inf" (any case and sign) are read too, as NaN and infinity.
bool ToAnyNumber(const char* first, const char* last, double& value) {
  if (first != last && *first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+')
    ++first;
  if (first == last) return false;
  auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last;
}

bool IsNumber(const std::string& text) {
  double value = 0;
  return text.size() <= CsvColumns::kMaxNumberBytes &&
         ToAnyNumber(text.data(), text.data() + text.size(), value);
}

constexpr std::size_t kBufferBytes = 1 << 20;

// One read(2) of at most size bytes, repeated when interrupted; 0 at the end, -1 on an error.
long ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n < 0 && errno == EINTR) continue;
    return static_cast<long>(n);
  }
}

}  // namespace

bool CsvColumns::Read(int fd, const std::vector<std::string>& names, std::string& error,
                      NotANumber notANumber) {
  const bool rising = m_rising;
  *this = CsvColumns();
  m_rising = rising;
  m_names = names;
  m_gaps = notANumber == NotANumber::Gap;
  m_columns.resize(names.size());
  struct stat info {};
  const unsigned long long fileBytes = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                                           ? static_cast<unsigned long long>(info.st_size)
                                           : 0;
  // Whole lines go to the parser; the part of a line that the buffer ends in waits for the rest
  // (a line longer than the buffer goes through in pieces).
  std::vector<char> buffer(kBufferBytes);
  std::size_t held = 0;
  unsigned long long bytesRead = 0;
  bool first = true;
  for (;;) {
    const long n = ReadSome(fd, buffer.data() + held, buffer.size() - held);
    if (n < 0) {
      error = std::string("cannot read the file: ") + std::strerror(errno);
      return false;
    }
    const bool end = n == 0;
    std::size_t size = held + static_cast<std::size_t>(n);
    bytesRead += static_cast<unsigned long long>(n);
    std::size_t skip = 0;
    if (first) {
      // The byte-order mark some programs write first; read on until it is whole or absent.
      if (size < 3 && !end) {
        held = size;
        continue;
      }
      if (size >= 3 && std::memcmp(buffer.data(), "\xEF\xBB\xBF", 3) == 0) skip = 3;
      first = false;
    }
    std::size_t whole = size;
    if (!end) {
      const void* last = memrchr(buffer.data() + skip, '\n', size - skip);
      if (last != nullptr)
        whole = static_cast<std::size_t>(static_cast<const char*>(last) - buffer.data()) + 1;
      else if (size < buffer.size())
        whole = skip;  // read on for the line's end
    }
    if (!Feed(buffer.data() + skip, whole - skip)) {
      error = m_error;
      return false;
    }
    if (end) break;
    held = size - whole;
    std::memmove(buffer.data(), buffer.data() + whole, held);
    if (!m_reserved) ReserveRows(fileBytes, bytesRead - held);
  }
  if (!Finish()) {
    error = m_error;
    return false;
  }
  return true;
}

void CsvColumns::ReserveRows(unsigned long long fileBytes, unsigned long long bytesRead) {
  if (fileBytes == 0 || m_rows < 64 || bytesRead == 0) return;
  m_reserved = true;
  // Rows are alike in most files; a little extra spares a doubling near the end. Pages that
  // stay unused are never touched, so an overestimate costs address space only.
  const double estimate = static_cast<double>(m_rows) * static_cast<double>(fileBytes) /
                          static_cast<double>(bytesRead) * 1.05;
  const std::size_t rows =
      static_cast<std::size_t>(std::min(estimate, static_cast<double>(kMaxRows))) + 1;
  for (std::vector<double>& column : m_columns) column.reserve(rows);
}

bool CsvColumns::ToValue(const char* first, const char* last, double& value) const {
  if (!ToAnyNumber(first, last, value)) return false;
  if (std::isfinite(value)) return true;
  // A plot has no place for an infinite value either: both are gaps in a curve.
  value = std::numeric_limits<double>::quiet_NaN();
  return m_gaps;
}

void CsvColumns::ChooseSeparator(const char* b, const char* e) {
  // Commas (or a ";", so that a file separated by it is named in the refusal) outside quotes
  // make a comma-separated file; otherwise blanks between fields separate them.
  bool quoted = false, text = false, blankAfterText = false;
  for (const char* p = b; p != e; ++p) {
    if (*p == '"') quoted = !quoted;
    if (quoted) continue;
    if (*p == ',' || *p == ';') {
      m_separatorKnown = true;
      return;
    }
    if (*p == ' ' || *p == '\t') {
      blankAfterText = blankAfterText || text;
    } else if (*p != '\r') {
      if (blankAfterText) m_blankSeparated = true;
      text = true;
    }
  }
  m_separatorKnown = true;
}

bool CsvColumns::Fail(const std::string& what, char separator) {
  m_error = what;
  if (separator == ';')
    m_error += " (the file looks separated by ';'; fields are separated by commas)";
  else if (separator == '\t')
    m_error += " (the file looks separated by tabs; fields are separated by commas)";
  return false;
}

void CsvColumns::StartRecord() {
  m_state = State::RecordStart;
  m_recordLine = m_line;
  m_field = 0;
  m_blank = true;
  m_semicolon = false;
  m_tab = false;
}

void CsvColumns::StartField() {
  m_keep = m_inHeader || (m_field < m_wanted.size() && m_wanted[m_field]);
  m_quoted = false;
  m_tooLong = false;
  m_text.clear();
}

void CsvColumns::Append(char c) {
  if (c == ';' && m_state != State::Quoted) m_semicolon = true;
  if (!m_keep) return;
  if (m_inHeader) {
    if (++m_headerBytes > kMaxHeaderBytes) return;  // refused when the header ends
  } else if (m_text.size() > kMaxNumberBytes) {
    // No number is this long; enough is kept to say so. Blanks may still be trailing ones,
    // which do not count; anything else makes the field too long, whatever it was so far.
    if (!IsBlank(c)) m_tooLong = true;
    return;
  }
  m_text += c;
}

void CsvColumns::EndField() {
  if (!m_keep) return;
  if (m_inHeader) {
    m_header.push_back(m_quoted ? m_text : Trimmed(m_text));
  } else {
    if (m_kept.size() <= m_field) {
      m_kept.resize(m_field + 1);
      m_keptTooLong.resize(m_field + 1);
    }
    m_kept[m_field].swap(m_text);
    m_keptTooLong[m_field] = m_tooLong;
  }
}

bool CsvColumns::UseHeader() {
  m_inHeader = false;
  if (m_headerBytes > kMaxHeaderBytes)
    return Fail("line " + std::to_string(m_recordLine) + ": the header is longer than " +
                std::to_string(kMaxHeaderBytes) + " bytes");
  // A simulator's data writer may write no header: a first line of numbers is the first row,
  // and its columns have no names but their positions.
  m_headerless = std::all_of(m_header.begin(), m_header.end(), IsNumber);
  m_wanted.assign(m_header.size(), false);
  char separator = 0;
  for (const std::string& h : m_header) {
    if (!separator && h.find(';') != std::string::npos) separator = ';';
    if (!separator && h.find('\t') != std::string::npos) separator = '\t';
  }
  for (const std::string& name : m_names) {
    std::size_t index = m_header.size();
    // A header may name two columns alike (a complex vector written as its name twice): such a
    // name says neither, so it is refused with the numbers that do.
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < m_header.size() && !m_headerless; ++i)
      if (m_header[i] == name) named.push_back(i);
    if (named.size() > 1) {
      std::string numbers;
      for (std::size_t k = 0; k < named.size(); ++k)
        numbers += (k == 0                  ? ""
                    : k + 1 == named.size() ? " and "
                                            : ", ") +
                   std::to_string(named[k] + 1);
      return Fail("the name '" + name + "' is ambiguous: the header gives it to columns " +
                  numbers + " (name the column by its number)");
    }
    if (!named.empty()) index = named.front();
    if (index == m_header.size()) {
      std::size_t number = 0;
      auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
      if (ec == std::errc() && end == name.data() + name.size() && number >= 1 &&
          number <= m_header.size())
        index = number - 1;
    }
    if (index == m_header.size() && m_headerless)
      return Fail("no column '" + name + "' (the file has no header line: its columns are " +
                  "named by number, 1 to " + std::to_string(m_header.size()) + ")");
    if (index == m_header.size()) return Fail("no column '" + name + "'", separator);
    m_wanted[index] = true;
    m_slotField.push_back(index);
  }
  if (!m_headerless) return true;
  for (std::size_t slot = 0; slot < m_slotField.size(); ++slot) {
    const std::string& text = m_header[m_slotField[slot]];
    double value = 0;
    if (!ToValue(text.data(), text.data() + text.size(), value))
      return Fail("line " + std::to_string(m_recordLine) + ": '" + text + "' is no number");
    m_columns[slot].push_back(value);
  }
  ++m_rows;
  return true;
}

bool CsvColumns::EndRecord() {
  if (m_blank && m_field == 0) {  // a blank line
    if (m_inHeader) {
      m_header.clear();
      m_headerBytes = 0;
    }
    return true;
  }
  if (m_inHeader) return UseHeader();
  const std::size_t fields = m_field + 1;
  if (fields != m_header.size())
    return Fail("line " + std::to_string(m_recordLine) + " has " + std::to_string(fields) +
                    " field(s), " + (m_headerless ? "the first row " : "the header ") +
                    std::to_string(m_header.size()),
                m_semicolon                  ? ';'
                : m_tab && !m_blankSeparated ? '\t'
                                             : 0);
  for (std::size_t slot = 0; slot < m_slotField.size(); ++slot) {
    const std::string& raw = m_kept[m_slotField[slot]];
    const std::string text = Trimmed(raw);
    const bool tooLong = m_keptTooLong[m_slotField[slot]] || text.size() > kMaxNumberBytes;
    double value = 0;
    if (tooLong || !ToValue(text.data(), text.data() + text.size(), value)) {
      const char separator = text.find(';') != std::string::npos    ? ';'
                             : text.find('\t') != std::string::npos ? '\t'
                                                                    : 0;
      const std::string shown = tooLong ? text.substr(0, 40) + "..." : text;
      return Fail("line " + std::to_string(m_recordLine) + ": '" + shown + "' is no number",
                  separator);
    }
    if (slot == 0 && Falls(value))
      return Fail("line " + std::to_string(m_recordLine) + ": '" + text + "' in column '" +
                  m_names[0] + "' falls below the row before");
    m_columns[slot].push_back(value);
  }
  if (++m_rows > kMaxRows) return Fail("more than " + std::to_string(kMaxRows) + " rows");
  return true;
}

bool CsvColumns::Feed(const char* data, std::size_t size) {
  const char* const end = data + size;
  const char* p = data;
  while (p != end) {
    if (!m_separatorKnown && m_state == State::RecordStart && *p != '#') {
      const auto* lineEnd = static_cast<const char*>(std::memchr(p, '\n', end - p));
      const char* e = lineEnd != nullptr ? lineEnd : end;
      if (std::any_of(p, e, [](char c) { return !IsBlank(c); })) ChooseSeparator(p, e);
    }
    if (m_state == State::RecordStart && !m_inHeader && *p != '#') {
      const auto* lineEnd = static_cast<const char*>(std::memchr(p, '\n', end - p));
      if (lineEnd != nullptr && ReadPlainRow(p, lineEnd)) {
        p = lineEnd + 1;
        ++m_line;
        StartRecord();
        continue;
      }
    }
    if (!Step(*p++)) return false;
  }
  return true;
}

bool CsvColumns::ReadPlainRow(const char* b, const char* e) {
  const char* p = b;
  while (p != e && IsBlank(*p)) ++p;
  if (p == e) return true;  // a blank line
  if (m_rowValues.size() != m_header.size()) m_rowValues.resize(m_header.size());
  if (!(m_blankSeparated ? SplitBlankRow(p, e) : SplitCommaRow(b, e))) return false;
  if (m_rows + 1 > kMaxRows) return false;
  if (!m_slotField.empty() && Falls(m_rowValues[m_slotField[0]])) return false;
  for (std::size_t slot = 0; slot < m_slotField.size(); ++slot)
    m_columns[slot].push_back(m_rowValues[m_slotField[slot]]);
  ++m_rows;
  return true;
}

bool CsvColumns::SplitCommaRow(const char* p, const char* e) {
  const std::size_t fields = m_header.size();
  for (std::size_t field = 0;; ++field) {
    if (field == fields) return false;  // more fields than the header
    if (m_wanted[field]) {
      // The number straight from the buffer, then only blanks up to the field's end.
      while (p != e && IsBlank(*p)) ++p;
      const char* number = p;
      if (p != e && *p == '+' && e - p > 1 && p[1] != '-' && p[1] != '+') ++p;
      double& value = m_rowValues[field];
      const auto [after, ec] = std::from_chars(p, e, value);
      if (ec != std::errc() || static_cast<std::size_t>(after - number) > kMaxNumberBytes)
        return false;
      if (!std::isfinite(value)) {
        if (!m_gaps) return false;
        value = std::numeric_limits<double>::quiet_NaN();
      }
      p = after;
      while (p != e && IsBlank(*p)) ++p;
      if (p != e && *p != ',') return false;
    } else {
      while (p != e && *p != ',' && *p != '"') ++p;
      if (p != e && *p == '"') return false;
    }
    if (p == e) return field + 1 == fields;
    ++p;  // past the comma
  }
}

bool CsvColumns::SplitBlankRow(const char* p, const char* e) {
  const std::size_t fields = m_header.size();
  for (std::size_t field = 0;; ++field) {
    if (field == fields) return false;  // more fields than the header
    const char* q = p;
    while (q != e && !IsBlank(*q) && *q != '"') ++q;
    if (q != e && *q == '"') return false;
    if (m_wanted[field] &&
        (static_cast<std::size_t>(q - p) > kMaxNumberBytes || !ToValue(p, q, m_rowValues[field])))
      return false;
    p = q;
    while (p != e && IsBlank(*p)) ++p;
    if (p == e) return field + 1 == fields;
  }
}

bool CsvColumns::Step(char c) {
  switch (m_state) {
    case State::Comment:
      if (c == '\n') {
        ++m_line;
        StartRecord();
      }
      return true;
    case State::RecordStart:
      if (c == '#') {
        m_state = State::Comment;
        return true;
      }
      StartField();
      m_state = State::FieldStart;
      [[fallthrough]];
    case State::FieldStart:
      if (c == '"') {
        m_quoted = true;
        m_blank = false;
        m_state = State::Quoted;
      } else if (IsBlank(c)) {
        m_tab = m_tab || c == '\t';
        if (m_blankSeparated) return true;  // blanks before a field separate nothing
      } else if (!IsSeparator(c) && c != '\n') {
        m_blank = false;
        m_state = State::Unquoted;
        Append(c);
      }
      break;
    case State::Unquoted:
      if (!IsSeparator(c) && c != '\n') {
        m_tab = m_tab || c == '\t';
        Append(c);
      }
      break;
    case State::Quoted:
      if (c == '"') {
        m_state = State::QuoteInQuoted;
      } else {
        if (c == '\n') ++m_line;
        Append(c);
      }
      return true;
    case State::QuoteInQuoted:
      if (c == '"') {
        Append('"');
        m_state = State::Quoted;
        return true;
      }
      if (!IsSeparator(c) && c != '\n') {
        // Text after the closing quote joins the field (blanks are trimmed).
        m_state = State::Unquoted;
        Append(c);
      }
      break;
    case State::Between:
      if (IsBlank(c)) return true;
      if (c != '\n') {
        ++m_field;
        StartField();
        m_state = State::FieldStart;
        return Step(c);
      }
      break;
  }
  if (IsSeparator(c)) {
    EndField();
    if (m_blankSeparated) {
      // A run of blanks is one separator: the next field starts at the next other byte.
      m_state = State::Between;
    } else {
      ++m_field;
      StartField();
      m_state = State::FieldStart;
    }
  } else if (c == '\n') {
    if (m_state != State::Between) EndField();
    if (!EndRecord()) return false;
    ++m_line;
    StartRecord();
  }
  return true;
}

bool CsvColumns::Finish() {
  if (m_state == State::Quoted)
    return Fail("line " + std::to_string(m_recordLine) + ": a quoted field has no closing quote");
  if (m_state != State::RecordStart && m_state != State::Comment) {
    if (m_state != State::Between) EndField();  // the last line has no line break
    if (!EndRecord()) return false;
  }
  if (m_inHeader) return Fail("the file has no header line");
  if (m_rows == 0) return Fail("the file has a header line but no rows");
  return true;
}
