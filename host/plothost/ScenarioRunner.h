#pragma once
// Runs scenario files: one host operation per line (host/README.md describes the language).
// A line in error stops its scenario with "FILE:LINE: error: ..." on the error stream; nothing
// a scenario says can crash the host or reach outside the output folder.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

class PlotHost;

class ScenarioRunner {
 public:
  ScenarioRunner(PlotHost& host, std::string outDir, std::ostream& out, std::ostream& err);

  // Runs one file; false when it stopped at an error (already reported).
  bool RunFile(const std::string& path);
  // Runs a scenario given as text; `name` is used in error messages.
  bool RunText(const std::string& name, const std::string& text);

  // The verbs, for the usage text.
  std::vector<std::string> Usage() const;

 private:
  using Args = std::vector<std::string>;
  struct Verb {
    std::size_t minArgs;
    std::size_t maxArgs;
    std::string usage;
    std::function<void(const Args&)> run;  // throws ScenarioError
  };

  void AddVerbs();
  // Splits a line into words; double quotes group words. Throws on an unterminated quote.
  static Args Split(const std::string& line);
  static int ToInt(const std::string& text, const char* what, int min, int max);
  // A file inside the output folder; throws for absolute paths and ".." parts.
  std::string OutPath(const std::string& relative) const;

  // The verbs' work.
  void Create(const Args& a);
  void Init(const Args& a);
  void Save(const Args& a);
  void Load(const Args& a);
  void Destroy(const Args& a);
  void Messages(const Args& a);
  void Checks(const Args& a);
  void RegistryRoot(const Args& a);
  void Toolbars(const Args& a);
  void Options(const Args& a);
  void Echo(const Args& a);
  void AddTrace(const Args& a);
  void UpdateTrace(const Args& a);
  void TraceCommon(const Args& a, bool update);
  void Accumulate(const Args& a);
  void DeleteTrace(const Args& a);
  void DeleteAllTraces(const Args& a);
  void Refresh(const Args& a);
  void Curves(const Args& a);
  void DefaultInt(const Args& a);
  void DefaultText(const Args& a);
  // The registry key of a stored plot default: KEY below the plot defaults' root. Throws for
  // empty parts and "..".
  static std::string DefaultsKey(const std::string& key);

  // A data file named by a scenario: a path inside the scenario's own folder.
  std::string ScenarioPath(const std::string& relative) const;

  PlotHost& m_host;
  std::string m_outDir;
  std::ostream& m_out;
  std::ostream& m_err;
  std::map<std::string, Verb> m_verbs;
  std::size_t m_messagesShown = 0;
  std::size_t m_checksShown = 0;
  std::string m_scenarioDir = ".";
  // The registry root the host last gave the module; the stored defaults live below it.
  std::string m_registryRoot;
  // The source id each plot's host curve last got, by (plot, trace, curve), as a host keeps it.
  std::map<std::tuple<std::string, long, long>, long> m_sourceIDs;
};
