#include "kxface/registry/RegistryStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

constexpr const char* kHeader = "report2d-registry\t1";
constexpr std::size_t kMaxPartBytes = 255;

std::string Escape(const AString& s) {
  std::string out;
  for (char c : s.ToUtf8()) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

bool Unescape(const std::string& s, AString& out) {
  std::string raw;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') { raw += s[i]; continue; }
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\': raw += '\\'; break;
      case 't': raw += '\t'; break;
      case 'n': raw += '\n'; break;
      case 'r': raw += '\r'; break;
      default: return false;
    }
  }
  out = AString::FromUtf8(raw);
  return true;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

AString Fold(const AString& s) {
  AString f = s;
  f.MakeLower();
  return f;
}

bool ParseInt(const std::string& s, int& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long x = std::strtoll(s.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || x < INT32_MIN || x > INT32_MAX) return false;
  v = static_cast<int>(x);
  return true;
}

std::string DefaultFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/report2d";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/report2d";
  return "report2d";
}

}  // namespace

RegistryStore& RegistryStore::Instance() {
  static RegistryStore store;
  return store;
}

void RegistryStore::SetFolder(const std::string& folder) {
  RegistryStore& s = Instance();
  s.m_folder = folder;
  s.m_tree.reset();
  s.m_damaged = false;
}

void RegistryStore::Reset() {
  RegistryStore& s = Instance();
  s.m_folder.clear();
  s.m_tree.reset();
  s.m_failWrites = false;
  s.m_memoryOnly = false;
  s.m_damaged = false;
}

void RegistryStore::Reload() {
  Instance().m_tree.reset();
  Instance().m_damaged = false;
}

void RegistryStore::SetFailWrites(bool fail) { Instance().m_failWrites = fail; }

void RegistryStore::SetMemoryOnly(bool memoryOnly) {
  RegistryStore& s = Instance();
  s.m_memoryOnly = memoryOnly;
  s.m_tree.reset();
  s.m_damaged = false;
}

std::string RegistryStore::FilePath() {
  const RegistryStore& s = Instance();
  return (s.m_folder.empty() ? DefaultFolder() : s.m_folder) + "/registry.txt";
}

const RegistryStore::Tree& RegistryStore::Get() {
  if (!m_tree) Load();
  return *m_tree;
}

AString RegistryStore::FoldedPath(int tree, const std::vector<AString>& parts) {
  AString p = AString::Format(L"%d", tree);
  for (const AString& part : parts) {
    p += L'\\';
    p += Fold(part);
  }
  return p;
}

std::vector<AString> RegistryStore::SplitPath(const AString& path) {
  std::vector<AString> parts;
  path.TokenizeString(L"\\", parts, false);
  return parts;
}

bool RegistryStore::EnsureKey(Tree& t, int tree, const std::vector<AString>& parts) {
  std::vector<AString> prefix;
  if (!t.count(FoldedPath(tree, prefix))) t[FoldedPath(tree, prefix)] = Key{tree, {}, {}};
  for (const AString& part : parts) {
    if (part.empty() || part.ToUtf8().size() > kMaxPartBytes) return false;
    prefix.push_back(part);
    AString folded = FoldedPath(tree, prefix);
    if (!t.count(folded)) t[folded] = Key{tree, prefix, {}};
  }
  return true;
}

void RegistryStore::EraseSubtree(Tree& t, const AString& foldedPath) {
  t.erase(foldedPath);
  AString prefix = foldedPath + L"\\";
  for (auto it = t.lower_bound(prefix); it != t.end();) {
    if (it->first.str().compare(0, prefix.length(), prefix.str()) != 0) break;
    it = t.erase(it);
  }
}

std::vector<AString> RegistryStore::ChildNames(const Tree& t, const AString& foldedPath) {
  std::vector<std::pair<AString, AString>> children;  // folded name, name as created
  AString prefix = foldedPath + L"\\";
  for (auto it = t.lower_bound(prefix); it != t.end(); ++it) {
    if (it->first.str().compare(0, prefix.length(), prefix.str()) != 0) break;
    std::wstring rest = it->first.str().substr(prefix.length());
    if (rest.find(L'\\') != std::wstring::npos) continue;
    children.emplace_back(AString(rest), it->second.parts.back());
  }
  // The map orders by folded path, where "\" sorts among the characters; order by folded name.
  std::sort(children.begin(), children.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<AString> out;
  for (auto& c : children) out.push_back(c.second);
  return out;
}

bool RegistryStore::Commit(Tree&& t) {
  if (!Save(t)) return false;
  m_tree = std::move(t);
  return true;
}

void RegistryStore::Load() {
  m_tree.emplace();
  m_damaged = false;
  if (m_memoryOnly) return;
  std::ifstream in(FilePath(), std::ios::binary);
  if (!in) return;
  std::string line;
  bool first = true;
  Key* current = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      first = false;
      if (line != kHeader) { m_damaged = true; }
      else continue;
    }
    if (line.empty()) continue;
    std::vector<std::string> f = SplitTabs(line);
    if (f[0] == "K" && f.size() >= 2) {
      int tree = 0;
      std::vector<AString> parts;
      bool ok = ParseInt(f[1], tree);
      for (std::size_t i = 2; ok && i < f.size(); ++i) {
        AString part;
        ok = Unescape(f[i], part) && !part.empty() && part.Find(L'\\') < 0;
        parts.push_back(part);
      }
      if (ok && EnsureKey(*m_tree, tree, parts)) {
        current = &(*m_tree)[FoldedPath(tree, parts)];
        continue;
      }
    } else if ((f[0] == "I" || f[0] == "S") && f.size() == 3 && current) {
      Value v;
      bool ok = Unescape(f[1], v.name);
      if (f[0] == "I") {
        v.isInt = true;
        ok = ok && ParseInt(f[2], v.intValue);
      } else {
        ok = ok && Unescape(f[2], v.text);
      }
      if (ok) {
        current->values[Fold(v.name)] = v;
        continue;
      }
    }
    m_damaged = true;  // an unreadable line is skipped; the file is kept aside before saving
  }
}

bool RegistryStore::Save(const Tree& t) {
  if (m_failWrites) return false;
  if (m_memoryOnly) return true;
  namespace fs = std::filesystem;
  const fs::path file = FilePath();
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (m_damaged && fs::exists(file, ec)) {
    // Keep every damaged version: registry.txt.damaged, then .damaged.1, .damaged.2 ...
    fs::path kept = file;
    kept += ".damaged";
    for (int n = 1; fs::exists(kept, ec) && n < 1000; ++n) {
      kept = file;
      kept += ".damaged." + std::to_string(n);
    }
    fs::rename(file, kept, ec);
    if (ec) return false;
    m_damaged = false;
  }
  std::ostringstream text;
  text << kHeader << '\n';
  for (const auto& [folded, key] : t) {
    text << "K\t" << key.tree;
    for (const AString& part : key.parts) text << '\t' << Escape(part);
    text << '\n';
    for (const auto& [vf, v] : key.values) {
      if (v.isInt) text << "I\t" << Escape(v.name) << '\t' << v.intValue << '\n';
      else text << "S\t" << Escape(v.name) << '\t' << Escape(v.text) << '\n';
    }
  }
  fs::path tmp = file;
  tmp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text.str();
    out.flush();
    if (!out) {
      out.close();
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, file, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}
