/*
 * Looks up an environment variable by wide name: the name is encoded to UTF-8 and passed to
 * getenv, and the value is decoded and kept in a static map so that the returned pointer outlives
 * the call.
 */
#include "win32/WinCrt.h"

#include <cstdlib>
#include <map>
#include <string>

namespace {

// UTF-8 to code points; a byte that starts no valid sequence stands for itself.
std::wstring Widen(const std::string& utf8) {
  std::wstring out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // Keeps the payload bits of the lead byte: for C3 A9, extra is 1, 0xC3 & 0x1F gives 3, and the
    // next byte makes (3 << 6) | 0x29 = 0xE9.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    // The whole sequence must fit before the end, so the loop below cannot read past it; a stray
    // 0x80 to 0xBF has extra 0 and fails here.
    bool valid = lead < 0x80 || (extra > 0 && i + extra < utf8.size());
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(static_cast<wchar_t>(lead));
      // Steps one byte only, so the bytes after a broken lead are tried as leads themselves.
      ++i;
      continue;
    }
    out.push_back(static_cast<wchar_t>(code));
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string Narrow(const wchar_t* name) {
  std::string out;
  for (const wchar_t* p = name; *p; ++p) {
    const auto c = static_cast<char32_t>(*p);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace

const wchar_t* _wgetenv(const wchar_t* name) {
  static std::map<std::wstring, std::wstring> values;
  if (name == nullptr) return nullptr;
  const char* value = std::getenv(Narrow(name).c_str());
  if (value == nullptr) return nullptr;
  // Map nodes do not move, so pointers given out for other names survive this insertion.
  std::wstring& kept = values[name];
  kept = Widen(value);
  return kept.c_str();
}
