/*
 * Turns a block tree into line-based text and back. Writing recurses through PutItem, which starts
 * a line with a sign for the item's kind and closes blocks and functions with lines of their own;
 * PutTyped writes a value behind its type tag. Reading goes line by line: NextLine cuts the text,
 * a LineParser takes the line apart, ParseTyped undoes PutTyped, and ReadBlock keeps a stack of
 * open containers instead of recursing. Writer and reader must change together, and both hand over
 * a result only once it is complete.
 */
#include "kxcore/io/CBlockText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <system_error>
#include <vector>

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_vec.h"
#include "kxcore/string/NumberText.h"

namespace io {
namespace {

// ---------------------------------------------------------------------------------------------
// Writing

void PutQuoted(const AString& s, std::string& out) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (wchar_t wc : s.str()) {
    auto c = static_cast<std::uint32_t>(wc);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // Only printable ASCII goes out as it is. Other characters become a hex code in braces,
        // and the closing brace keeps a digit that follows in the text from being read as part of
        // the code.
        if (c >= 0x20 && c < 0x7F) {
          out += static_cast<char>(c);
        } else {
          // Eight places are just enough for the hex digits of a 32-bit code.
          char buf[8];
          int n = 0;
          // Digits come out lowest first and are put in order below: code 0xE9 fills buf with 9, e
          // and is written as \{e9}. Testing after the first digit makes code 0 write \{0}, since
          // the reader refuses empty braces.
          do {
            buf[n++] = kHex[c & 0xF];
            c >>= 4;
          } while (c != 0);
          out += "\\{";
          while (n > 0) out += buf[--n];
          out += '}';
        }
    }
  }
  out += '"';
}

template <class T>
void PutInt(T v, std::string& out) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars adds no terminator, so the end it returns gives the length. The longest 64-bit
  // integer takes 20 characters, well within buf.
  out.append(buf, r.ptr);
}

// Doubles go through the module's one number formatter: the shortest text that reads back
// exactly, or the asked number of significant digits.
void PutReal(double v, int precision, std::string& out) {
  if (precision <= 0) {
    out += NumberText::ToNarrowText(v);
    return;
  }
  // Narrowing one character at a time relies on the formatter returning ASCII only. A value
  // written this way may read back rounded.
  for (wchar_t c : NumberText::FormatDouble(v, L'g', L"", 0, precision))
    out += static_cast<char>(c);
}

// The tags written here are the ones ParseTyped recognises, with the fields in the order it reads
// them; a new type needs a branch in both.
void PutTyped(const CBlock_value& v, int precision, std::string& out) {
  switch (v.GetType()) {
    case CBlock_value::kBool:
      out += v.GetSignedBits() ? "bool yes" : "bool no";
      break;
    case CBlock_value::kInt16:
      out += "i16 ";
      PutInt(v.GetSignedBits(), out);
      break;
    case CBlock_value::kInt32:
      out += "i32 ";
      PutInt(v.GetSignedBits(), out);
      break;
    case CBlock_value::kLong:
      out += "i64 ";
      PutInt(v.GetSignedBits(), out);
      break;
    case CBlock_value::kUInt32:
      out += "u32 ";
      PutInt(v.GetUnsignedBits(), out);
      break;
    case CBlock_value::kULong:
      out += "u64 ";
      PutInt(v.GetUnsignedBits(), out);
      break;
    case CBlock_value::kFloat:
      // A value within single range is rounded to a float before it is written, so the text shows
      // what a float holds: a stored 0.1 goes out at full precision as 0.10000000149011612.
      out += "f32 ";
      // One read beyond single precision is written as it was read.
      PutReal(CBlock_value::FitsF32(v.GetReal())
                  ? static_cast<double>(static_cast<float>(v.GetReal()))
                  : v.GetReal(),
              precision, out);
      break;
    case CBlock_value::kDouble:
      out += "f64 ";
      PutReal(v.GetReal(), precision, out);
      break;
    case CBlock_value::kString:
      out += "str ";
      PutQuoted(v.GetText(), out);
      break;
    case CBlock_value::kRGB: {
      static const char kHex[] = "0123456789ABCDEF";
      out += "rgb ";
      auto c = static_cast<std::uint32_t>(v.GetUnsignedBits());
      // Starts at the top four bits and keeps leading zeros, because the reader insists on eight
      // digits: 0xFF8000 is written as 00FF8000.
      for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
      break;
    }
    case CBlock_value::kValue:
      // For this type the signed bits serve as the complex flag: they choose the tag and whether
      // an imaginary part follows the real one.
      out += v.GetSignedBits() ? "cval " : "val ";
      PutReal(v.GetReal(), precision, out);
      if (v.GetSignedBits()) {
        out += ' ';
        PutReal(v.GetImag(), precision, out);
      }
      out += ' ';
      PutInt(v.GetUnitCode(), out);
      out += ' ';
      PutQuoted(v.GetText(), out);
      break;
  }
}

bool PutItem(const CBlock_item& item, bool isArgument, int depth, int precision, std::string& out) {
  // Depth counts from 1 for the outermost block, so an item at depth 3 is indented by four blanks.
  // The indent is for people only; the reader skips it.
  out.append(static_cast<std::size_t>(2 * (depth - 1)), ' ');
  switch (item.GetKind()) {
    case CBlock_item::kValueItem: {
      const CBlock_named_value& nv = *item.AsValue();
      if (isArgument) {
        out += ": ";
        // An unnamed argument leaves its name out, and the reader notices by the missing quote. A
        // value in a block has its key written even when empty, since the reader requires one
        // there.
        if (!nv.GetName().empty()) {
          PutQuoted(nv.GetName(), out);
          out += ' ';
        }
      } else {
        out += ". ";
        PutQuoted(nv.GetName(), out);
        out += ' ';
      }
      PutTyped(nv.GetBlockValue(), precision, out);
      out += '\n';
      return true;
    }
    case CBlock_item::kVectorItem: {
      const CBlock_vec& vec = *item.AsVector();
      out += "# ";
      PutQuoted(vec.GetName(), out);
      out += ' ';
      // The count goes before the values so that the reader can tell a line with too few or too
      // many of them.
      PutInt(vec.Size(), out);
      for (long v : vec) {
        out += ' ';
        PutInt(v, out);
      }
      out += '\n';
      return true;
    }
    case CBlock_item::kFunctionItem:
    case CBlock_item::kBlockItem: {
      // Only containers are limited, by the same rule as in ReadBlock: a block at depth kMaxDepth
      // is accepted and may hold values, but no further block or function. The text written so far
      // stays in out on failure, which is why AppendBlock passes a scratch string.
      if (depth > CBlockText::kMaxDepth) return false;
      const bool isBlock = item.IsBlock();
      out += isBlock ? "+ " : "* ";
      PutQuoted(item.GetName(), out);
      out += '\n';
      if (isBlock) {
        for (const auto& child : *item.AsBlock())
          if (!PutItem(*child, false, depth + 1, precision, out)) return false;
      } else {
        for (const auto& child : *item.AsFunction())
          if (!PutItem(*child, true, depth + 1, precision, out)) return false;
      }
      out.append(static_cast<std::size_t>(2 * (depth - 1)), ' ');
      // Blocks and functions close with different signs, which lets the reader report a container
      // closed by the wrong one.
      out += isBlock ? "-\n" : ";\n";
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Reading

// One line being taken apart.
class LineParser {
 public:
  // Keeps a view of the line, not a copy, so the text being read must outlive the parser.
  LineParser(std::string_view line, int number) : m_s(line), m_line(number) {}

  void SkipBlanks() {
    while (m_pos < m_s.size() && (m_s[m_pos] == ' ' || m_s[m_pos] == '\t')) ++m_pos;
  }
  bool AtEnd() {
    SkipBlanks();
    return m_pos >= m_s.size();
  }
  // Skips blanks before looking, and answers a null character at the end of the line, which
  // matches no sign or quote.
  char Peek() {
    SkipBlanks();
    return m_pos < m_s.size() ? m_s[m_pos] : '\0';
  }
  // Does not check for the end; the caller must first have seen AtEnd() answer false, which also
  // moves past the indent.
  char Take() { return m_s[m_pos++]; }
  std::size_t Remaining() const { return m_s.size() - m_pos; }

  // A run of characters up to a blank.
  std::string_view Word() {
    SkipBlanks();
    std::size_t start = m_pos;
    while (m_pos < m_s.size() && m_s[m_pos] != ' ' && m_s[m_pos] != '\t') ++m_pos;
    return m_s.substr(start, m_pos - start);
  }

  bool Quoted(AString& out, const char* what) {
    if (Peek() != '"') return Fail(std::string("expected ") + what + " in double quotes");
    ++m_pos;
    std::wstring text;
    std::string pending;  // raw UTF-8 bytes not yet decoded
    // Raw bytes are gathered and decoded as one run because a character outside ASCII spans
    // several bytes, which mean nothing when decoded singly.
    auto flush = [&] {
      if (!pending.empty()) {
        text += AString::FromUtf8(pending).str();
        pending.clear();
      }
    };
    while (true) {
      if (m_pos >= m_s.size()) return Fail(std::string(what) + " has no closing quote");
      auto c = static_cast<unsigned char>(m_s[m_pos++]);
      if (c == '"') break;
      // A tab or other control character must be escaped even inside quotes. Bytes from 0x80 up
      // pass as raw UTF-8, although the writer itself produces only escapes for such characters.
      if (c < 0x20 || c == 0x7F) return Fail(std::string("control character in ") + what);
      if (c != '\\') {
        pending += static_cast<char>(c);
        continue;
      }
      // The raw text before the escape must be decoded first, or the escaped character would land
      // ahead of it.
      flush();
      if (m_pos >= m_s.size()) return Fail(std::string(what) + " ends inside an escape");
      char e = m_s[m_pos++];
      switch (e) {
        case '\\':
          text += L'\\';
          break;
        case '"':
          text += L'"';
          break;
        case 'n':
          text += L'\n';
          break;
        case 't':
          text += L'\t';
          break;
        case 'r':
          text += L'\r';
          break;
        case '{': {
          std::uint32_t code = 0;
          int digits = 0;
          while (m_pos < m_s.size() && m_s[m_pos] != '}') {
            int d = HexDigit(m_s[m_pos++]);
            // A ninth digit would push the first out of the 32-bit code, so it is refused rather
            // than dropped silently.
            if (d < 0 || digits == 8) return Fail("bad character code in \\{...} escape");
            code = code << 4 | static_cast<std::uint32_t>(d);
            ++digits;
          }
          // Catches both a code that never closes and empty braces.
          if (m_pos >= m_s.size() || digits == 0)
            return Fail("bad character code in \\{...} escape");
          ++m_pos;  // '}'
          text += static_cast<wchar_t>(code);
          break;
        }
        default:
          return Fail(std::string("unknown escape \\") + Printable(e) + " in " + what);
      }
    }
    flush();
    // The target is written only here, so a failed read leaves it as it was.
    out = AString(std::move(text));
    return true;
  }

  template <class T>
  bool Integer(T& out, const char* what) {
    std::string_view w = Word();
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    // The number must use up the whole word: 12x stops at the x and is refused. The range is that
    // of T, so 70000 fails as a 16-bit integer instead of wrapping.
    if (w.empty() || r.ec != std::errc() || r.ptr != w.data() + w.size())
      return Fail(std::string("expected ") + what + ", found '" + Shown(w) + "'");
    return true;
  }

  template <class T>
  bool Real(T& out) {
    std::string_view w = Word();
    // Only what the writer produces: an optional minus, then a digit or inf/nan.
    std::size_t lead = (!w.empty() && w[0] == '-') ? 1 : 0;
    // Narrows what from_chars accepts: .5 and infinity are turned away here, while 1e5 and -inf
    // pass.
    bool shape = w.size() > lead && ((w[lead] >= '0' && w[lead] <= '9') ||
                                     w.substr(lead) == "inf" || w.substr(lead) == "nan");
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    if (!shape || r.ec != std::errc() || r.ptr != w.data() + w.size())
      return Fail("expected a real number, found '" + Shown(w) + "'");
    return true;
  }

  // Returns false so that a caller can record the message and leave in one statement; a later call
  // replaces the message.
  bool Fail(const std::string& message) {
    m_error = message;
    return false;
  }
  const std::string& ErrorText() const { return m_error; }
  int Number() const { return m_line; }

  // Bytes outside printable ASCII are shown as hex, so a tab appears as \x09 and messages stay on
  // one readable line.
  static std::string Printable(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) return std::string(1, c);
    static const char kHex[] = "0123456789ABCDEF";
    return std::string("\\x") + kHex[u >> 4] + kHex[u & 0xF];
  }
  // Cuts after 40 bytes so that a long line does not swamp the message.
  static std::string Shown(std::string_view w) {
    std::string s;
    for (std::size_t i = 0; i < w.size() && i < 40; ++i) s += Printable(w[i]);
    if (w.size() > 40) s += "...";
    return s;
  }

 private:
  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  std::string_view m_s;
  std::size_t m_pos = 0;
  int m_line;
  std::string m_error;
};

// Reads a type tag and the fields that belong to it, and assigns out only when they parsed. What
// follows on the line is left for the caller to check.
bool ParseTyped(LineParser& p, CBlock_value& out) {
  std::string_view tag = p.Word();
  if (tag == "bool") {
    std::string_view w = p.Word();
    if (w == "yes")
      out = CBlock_value(true);
    else if (w == "no")
      out = CBlock_value(false);
    else
      return p.Fail("expected yes or no, found '" + LineParser::Shown(w) + "'");
  } else if (tag == "i16") {
    short v = 0;
    if (!p.Integer(v, "a 16-bit integer")) return false;
    out = CBlock_value(v);
  } else if (tag == "i32") {
    int v = 0;
    if (!p.Integer(v, "a 32-bit integer")) return false;
    out = CBlock_value(v);
  } else if (tag == "u32") {
    unsigned int v = 0;
    if (!p.Integer(v, "an unsigned 32-bit integer")) return false;
    out = CBlock_value(v);
  } else if (tag == "i64") {
    long v = 0;
    if (!p.Integer(v, "a 64-bit integer")) return false;
    out = CBlock_value(v);
  } else if (tag == "u64") {
    unsigned long v = 0;
    if (!p.Integer(v, "an unsigned 64-bit integer")) return false;
    out = CBlock_value(v);
  } else if (tag == "f32") {
    // Read as a double, because parsing into a float would reject a number beyond single range.
    double v = 0;
    if (!p.Real(v)) return false;
    // A number too wide for the item is the reader's to repair: the rest of the text loads.
    out = CBlock_value::FromF32Text(v);
  } else if (tag == "f64") {
    double v = 0;
    if (!p.Real(v)) return false;
    out = CBlock_value(v);
  } else if (tag == "str") {
    AString s;
    if (!p.Quoted(s, "a text")) return false;
    out = CBlock_value(s);
  } else if (tag == "rgb") {
    std::string_view w = p.Word();
    std::uint32_t c = 0;
    auto r = std::from_chars(w.data(), w.data() + w.size(), c, 16);
    // Both tests are needed: the length refuses short forms such as FF8000, and the end pointer
    // refuses eight characters that are not all hex digits.
    if (w.size() != 8 || r.ec != std::errc() || r.ptr != w.data() + w.size())
      return p.Fail("expected a colour of 8 hex digits, found '" + LineParser::Shown(w) + "'");
    out = CBlock_value::FromRGB(c);
  } else if (tag == "val" || tag == "cval") {
    const bool complex = tag == "cval";
    double re = 0, im = 0;
    int unit = 0;
    AString text;
    // The short-circuit order is the field order of the line: real part, imaginary part for cval
    // only, unit code, unit text. For val the imaginary part stays 0.
    if (!p.Real(re) || (complex && !p.Real(im)) || !p.Integer(unit, "a unit code") ||
        !p.Quoted(text, "a unit text"))
      return false;
    out = CBlock_value::MakeValue(re, im, complex, unit, text);
  } else {
    return p.Fail("unknown value type '" + LineParser::Shown(tag) + "'");
  }
  return true;
}

// One container not yet closed. The item is owned by its parent, or by root for the outermost, and
// the line is kept to tell the user where it was opened.
struct Open {
  CBlock_item* item;  // a CBlock or a CBlock_func
  int line;
};

std::string Describe(const CBlock_item& item) {
  std::string s = item.IsBlock() ? "block \"" : "function \"";
  std::string name = item.GetName().ToUtf8();
  s += LineParser::Shown(name);
  return s + "\"";
}

}  // namespace

bool CBlockText::AppendBlock(const CBlock& block, std::string& out, int precision) {
  // Written aside first, so that a tree nested too deeply leaves out unchanged.
  std::string text;
  if (!PutItem(block, false, 1, precision, text)) return false;
  out += text;
  return true;
}

bool CBlockText::Write(const CBlock& block, std::string& out, int precision) {
  std::string text = std::string(kMarker) + "\n";
  if (!AppendBlock(block, text, precision)) return false;
  out = std::move(text);
  return true;
}

// Returns an empty string when the tree is nested too deeply, since the call below then leaves out
// untouched.
std::string CBlockText::Write(const CBlock& block, int precision) {
  std::string out;
  Write(block, out, precision);
  return out;
}

ReadError CBlockText::Read(std::string_view text, CBlock& block, Error* error) {
  Error local;
  Error& err = error ? *error : local;
  err = Error();
  Reader reader(text);
  // Takes the caller's name along, since ReadBlock accepts only a matching outer block when the
  // name is not empty. The caller's block stays unchanged until the whole text has been read.
  CBlock read(block.GetName());
  if (!reader.ReadMarker(&err)) return kReadFailed;
  if (!reader.ReadBlock(read, &err)) {
    if (err.line == 0) {
      err.line = reader.Line();
      err.message = "line " + std::to_string(err.line) + ": the text holds no block";
    }
    return kReadFailed;
  }
  if (!reader.AtEnd()) {
    err.line = reader.Line() + 1;
    err.message = "line " + std::to_string(err.line) + ": unexpected text after the block";
    return kReadFailed;
  }
  block = std::move(read);
  return kReadOK;
}

bool CBlockText::Reader::NextLine(std::string_view& line) {
  if (m_pos >= m_text.size()) return false;
  std::size_t end = m_text.find('\n', m_pos);
  // A last line without a newline still counts, and a final newline adds no empty line: "a\nb" and
  // "a\nb\n" both give two lines.
  if (end == std::string_view::npos) end = m_text.size();
  line = m_text.substr(m_pos, end - m_pos);
  // Drops the carriage return so that texts with Windows line ends read the same.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  m_pos = end < m_text.size() ? end + 1 : end;
  ++m_line;
  return true;
}

bool CBlockText::Reader::ReadMarker(Error* error) {
  std::string_view line;
  // The line count leaves 0 with the first line read, so a call after that does nothing; Read can
  // call this and ReadBlock can still check for itself.
  if (m_line != 0) return true;
  if (!NextLine(line)) {
    if (error) *error = {1, "line 1: empty text, expected the marker line 'KXBT/1'"};
    return false;
  }
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  if (line == kMarker) return true;
  if (error) {
    error->line = 1;
    // A known prefix with another ending is reported as a version problem rather than as a foreign
    // text.
    if (line.substr(0, 5) == "KXBT/")
      error->message = "line 1: unsupported block text version '" + LineParser::Shown(line) + "'";
    else
      error->message = "line 1: not a block text (the first line is not 'KXBT/1')";
  }
  return false;
}

bool CBlockText::Reader::AtEnd() {
  std::size_t save = m_pos;
  int saveLine = m_line;
  std::string_view line;
  while (NextLine(line)) {
    if (line.find_first_not_of(" \t") != std::string_view::npos) {
      // Goes back to before the blank lines, so that asking does not consume anything the next
      // ReadBlock needs.
      m_pos = save;
      m_line = saveLine;
      return false;
    }
  }
  return true;
}

bool CBlockText::Reader::ReadBlock(CBlock& block, Error* error) {
  Error local;
  Error& err = error ? *error : local;
  err = Error();
  auto fail = [&](int line, const std::string& message) {
    err.line = line;
    err.message = "line " + std::to_string(line) + ": " + message;
    return false;
  };
  if (m_line == 0 && !ReadMarker(&err)) return false;

  // Owns the tree while it grows; on any failure it is destroyed and the caller's block keeps its
  // content.
  std::unique_ptr<CBlock> root;
  std::vector<Open> open;
  std::string_view line;
  while (NextLine(line)) {
    LineParser p(line, m_line);
    if (p.AtEnd()) continue;
    char sigil = p.Take();
    if (sigil != '+' && sigil != '-' && sigil != '*' && sigil != ';' && sigil != '.' &&
        sigil != ':' && sigil != '#')
      return fail(m_line,
                  "unexpected '" + LineParser::Printable(sigil) + "' at the start of a line");
    if (open.empty() && sigil != '+')
      return fail(m_line, "expected a block ('+') before '" + std::string(1, sigil) + "'");

    // Null only for the '+' of the outermost block, since the check above refuses the other signs
    // there; the branches below rely on that.
    CBlock_item* top = open.empty() ? nullptr : open.back().item;
    auto endOfLine = [&]() {
      if (p.AtEnd()) return true;
      p.Fail("unexpected text '" + LineParser::Shown(p.Word()) + "' at the end of the line");
      return false;
    };

    if (sigil == '+' || sigil == '*') {
      AString name;
      if (!p.Quoted(name, sigil == '+' ? "a block name" : "a function name") || !endOfLine())
        return fail(m_line, p.ErrorText());
      if (static_cast<int>(open.size()) >= kMaxDepth)
        return fail(m_line, "blocks and functions nest deeper than " + std::to_string(kMaxDepth) +
                                " levels");
      if (sigil == '+') {
        if (top == nullptr) {
          // A target without a name accepts any outer block.
          if (!block.GetName().empty() && block.GetName() != name)
            return fail(m_line, "expected block \"" + LineParser::Shown(block.GetName().ToUtf8()) +
                                    "\", found \"" + LineParser::Shown(name.ToUtf8()) + "\"");
          root = std::make_unique<CBlock>(name);
          open.push_back({root.get(), m_line});
        } else if (top->IsFunction()) {
          return fail(m_line, "a block cannot be an argument of " + Describe(*top));
        } else {
          auto child = std::make_unique<CBlock>(name);
          // The raw pointer stays valid after the parent takes ownership, because the parent's
          // list moves owning pointers when it grows, not the blocks themselves.
          CBlock* raw = child.get();
          top->AsBlock()->Add(std::move(child));
          open.push_back({raw, m_line});
        }
      } else {
        auto child = std::make_unique<CBlock_func>(name);
        CBlock_func* raw = child.get();
        if (top->IsBlock())
          top->AsBlock()->Add(std::move(child));
        else
          top->AsFunction()->Add(std::move(child));
        open.push_back({raw, m_line});
      }
    } else if (sigil == '-' || sigil == ';') {
      if (!endOfLine()) return fail(m_line, p.ErrorText());
      const bool wantBlock = sigil == '-';
      if (top->IsBlock() != wantBlock)
        return fail(m_line, std::string("'") + sigil + "' closes a " +
                                (wantBlock ? "block" : "function") + ", but " + Describe(*top) +
                                " opened at line " + std::to_string(open.back().line) +
                                " is still open");
      open.pop_back();
      if (open.empty()) {
        // The outermost container has closed, so the tree is complete and replaces the caller's
        // block, name included.
        block = std::move(*root);
        return true;
      }
    } else if (sigil == '.') {
      if (!top->IsBlock())
        return fail(m_line, "a named value ('.') cannot be an argument of " + Describe(*top) +
                                "; arguments start with ':'");
      AString name;
      CBlock_value value;
      if (!p.Quoted(name, "a key") || !ParseTyped(p, value) || !endOfLine())
        return fail(m_line, p.ErrorText());
      top->AsBlock()->AddValue(name, value);
    } else if (sigil == ':') {
      if (!top->IsFunction())
        return fail(m_line, "an argument (':') outside a function, in " + Describe(*top));
      AString name;
      // The name is optional, and a quote is enough to tell it apart because type tags do not
      // start with one.
      if (p.Peek() == '"' && !p.Quoted(name, "an argument name"))
        return fail(m_line, p.ErrorText());
      CBlock_value value;
      if (!ParseTyped(p, value) || !endOfLine()) return fail(m_line, p.ErrorText());
      top->AsFunction()->Add(std::make_unique<CBlock_named_value>(name, value));
    } else {  // '#'
      if (!top->IsBlock())
        return fail(m_line, "a vector ('#') cannot be an argument of " + Describe(*top));
      AString name;
      unsigned long count = 0;
      if (!p.Quoted(name, "a vector name") || !p.Integer(count, "the vector's count"))
        return fail(m_line, p.ErrorText());
      // Every value takes at least two characters (a blank and a digit).
      if (count > p.Remaining() / 2)
        return fail(m_line, "vector \"" + LineParser::Shown(name.ToUtf8()) + "\" claims " +
                                std::to_string(count) + " values, more than the line holds");
      std::vector<long> values;
      // The check above bounds this reservation by the line's length: with " 1 2" left, a count
      // above 2 has already been refused, however large the number claimed.
      values.reserve(count);
      for (unsigned long i = 0; i < count; ++i) {
        long v = 0;
        if (!p.Integer(v, "a vector value")) return fail(m_line, p.ErrorText());
        values.push_back(v);
      }
      // Values beyond the stated count are caught here as leftover text.
      if (!endOfLine()) return fail(m_line, p.ErrorText());
      top->AsBlock()->Add(std::make_unique<CBlock_vec>(name, std::move(values)));
    }
  }
  // With nothing open the text simply ran out between blocks; otherwise the innermost open
  // container is the one reported.
  if (open.empty()) {
    err = Error();  // clean end: no further block
    return false;
  }
  return fail(m_line == 0 ? 1 : m_line, "the text ends inside " + Describe(*open.back().item) +
                                            " opened at line " + std::to_string(open.back().line));
}

}  // namespace io
