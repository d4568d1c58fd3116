#include "CsvColumns.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// A number in the C format, with an optional leading "+"; false for anything else.
bool ToNumber(const std::string& text, double& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+')
    ++first;
  if (first == last) return false;
  auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last && std::isfinite(value);
}

}  // namespace

bool CsvColumns::Read(int fd, const std::vector<std::string>& names, std::string& error) {
  *this = CsvColumns();
  m_names = names;
  m_values.resize(names.size());
  std::vector<char> buffer(1 << 16);
  bool first = true;
  for (;;) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::string("cannot read the file: ") + std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    std::size_t size = static_cast<std::size_t>(n);
    const char* data = buffer.data();
    if (first) {
      // The byte-order mark some programs write first; read on until it is whole or absent.
      while (size < 3) {
        const ssize_t more = ::read(fd, buffer.data() + size, buffer.size() - size);
        if (more < 0 && errno == EINTR) continue;
        if (more <= 0) break;
        size += static_cast<std::size_t>(more);
      }
      if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        data += 3;
        size -= 3;
      }
      first = false;
    }
    if (!Feed(data, size)) {
      error = m_error;
      return false;
    }
  }
  if (!Finish()) {
    error = m_error;
    return false;
  }
  return true;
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
  m_text.clear();
}

void CsvColumns::Append(char c) {
  if (c == ';' && m_state != State::Quoted) m_semicolon = true;
  if (!m_keep) return;
  if (m_inHeader) {
    if (++m_headerBytes > kMaxHeaderBytes) return;  // refused when the header ends
  } else if (m_text.size() > kMaxNumberBytes) {
    return;  // no number is this long; enough is kept to say so
  }
  m_text += c;
}

void CsvColumns::EndField() {
  if (!m_keep) return;
  if (m_inHeader) {
    m_header.push_back(m_quoted ? m_text : Trimmed(m_text));
  } else {
    if (m_kept.size() <= m_field) m_kept.resize(m_field + 1);
    m_kept[m_field].swap(m_text);
  }
}

bool CsvColumns::UseHeader() {
  m_inHeader = false;
  if (m_headerBytes > kMaxHeaderBytes)
    return Fail("line " + std::to_string(m_recordLine) + ": the header is longer than " +
                std::to_string(kMaxHeaderBytes) + " bytes");
  m_wanted.assign(m_header.size(), false);
  char separator = 0;
  for (const std::string& h : m_header) {
    if (!separator && h.find(';') != std::string::npos) separator = ';';
    if (!separator && h.find('\t') != std::string::npos) separator = '\t';
  }
  for (const std::string& name : m_names) {
    std::size_t index = m_header.size();
    for (std::size_t i = 0; i < m_header.size() && index == m_header.size(); ++i)
      if (m_header[i] == name) index = i;
    if (index == m_header.size()) {
      std::size_t number = 0;
      auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
      if (ec == std::errc() && end == name.data() + name.size() && number >= 1 &&
          number <= m_header.size())
        index = number - 1;
    }
    if (index == m_header.size()) return Fail("no column '" + name + "'", separator);
    m_wanted[index] = true;
    m_slotField.push_back(index);
  }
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
                    " field(s), the header " + std::to_string(m_header.size()),
                m_semicolon ? ';'
                : m_tab     ? '\t'
                            : 0);
  for (std::size_t slot = 0; slot < m_slotField.size(); ++slot) {
    const std::string& raw = m_kept[m_slotField[slot]];
    const std::string text = Trimmed(raw);
    double value = 0;
    if (!ToNumber(text, value)) {
      const char separator = text.find(';') != std::string::npos    ? ';'
                             : text.find('\t') != std::string::npos ? '\t'
                                                                    : 0;
      const std::string shown = text.size() > kMaxNumberBytes ? text.substr(0, 40) + "..." : text;
      return Fail("line " + std::to_string(m_recordLine) + ": '" + shown + "' is no number",
                  separator);
    }
    m_values[slot].push_back(value);
  }
  if (++m_rows > kMaxRows) return Fail("more than " + std::to_string(kMaxRows) + " rows");
  return true;
}

bool CsvColumns::Feed(const char* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    const char c = data[i];
    switch (m_state) {
      case State::Comment:
        if (c == '\n') {
          ++m_line;
          StartRecord();
        }
        continue;
      case State::RecordStart:
        if (c == '#') {
          m_state = State::Comment;
          continue;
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
        } else if (c != ',' && c != '\n') {
          m_blank = false;
          m_state = State::Unquoted;
          Append(c);
        }
        break;
      case State::Unquoted:
        if (c != ',' && c != '\n') {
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
        continue;
      case State::QuoteInQuoted:
        if (c == '"') {
          Append('"');
          m_state = State::Quoted;
          continue;
        }
        if (c != ',' && c != '\n') {
          // Text after the closing quote joins the field (blanks are trimmed).
          m_state = State::Unquoted;
          Append(c);
        }
        break;
    }
    if (c == ',') {
      EndField();
      ++m_field;
      StartField();
      m_state = State::FieldStart;
    } else if (c == '\n') {
      EndField();
      if (!EndRecord()) return false;
      ++m_line;
      StartRecord();
    }
  }
  return true;
}

bool CsvColumns::Finish() {
  if (m_state == State::Quoted)
    return Fail("line " + std::to_string(m_recordLine) + ": a quoted field has no closing quote");
  if (m_state != State::RecordStart && m_state != State::Comment) {
    EndField();  // the last line has no line break
    if (!EndRecord()) return false;
  }
  if (m_inHeader) return Fail("the file has no header line");
  if (m_rows == 0) return Fail("the file has a header line but no rows");
  // One exact block per column: at most the columns' size twice while it is copied.
  m_columns.resize(m_values.size());
  for (std::size_t i = 0; i < m_values.size(); ++i) {
    m_columns[i].assign(m_values[i].begin(), m_values[i].end());
    std::deque<double>().swap(m_values[i]);
  }
  return true;
}
