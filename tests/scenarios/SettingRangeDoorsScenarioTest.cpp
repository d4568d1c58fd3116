// Each setting with a range of its own (plot/SettingRanges.h) is reached through that one range
// from every door. Each door is given both ends of the range and one past each end: the setter
// stores the ends and nothing past them, and the property row, the host's verb, the options
// sheet and the saved-file reader take the ends and refuse (or, for a saved value, repair) one
// past either end with the setting's message before anything reaches the setter, so no
// internal check fires (the runs fail on any). The stored defaults' door, whose message goes to
// the desktop's list, is given the same values in host/plothost/scenarios/setting-ranges.scn.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "InProcessRectangularTest.h"
#include "plot/CAxisScalingSettings.h"
#include "plot/CDigitalLayoutModeAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalTraceType.h"
#include "plot/EyeMaskAttribute.h"
#include "plot/SettingRanges.h"
#include "plot/StackedLayoutModeAttribute.h"

namespace {

// The message of the door that repairs a saved value.
constexpr int kSavedValueRepaired = 45181;

// One way a value reaches the setting: after `setup`, the lines of `set` (with "{V}" for the
// value and "{I}" for the value's place, 0 to 3) are run for every value in turn. A door that
// refuses with a message posts `below` or `above` for the values past the ends and nothing for
// the ends; a door of no message (below 0) stops its line with an error that names the range.
// A saved-file door saves the plot of `setup` and reads it back with the value of `savedKey`
// (of the saved type `savedType`) changed. The plots a door makes are destroyed after it.
struct Door {
  const char* name;
  const char* setup;
  const char* set;
  int below = -1;
  int above = -1;
  const char* savedKey = nullptr;
  const char* savedType = nullptr;
};

struct Setting {
  const char* name;
  double lowest;
  double highest;
  double past;  // the distance of a value one past an end
  std::function<bool(double)> setter;
  std::vector<Door> doors;
};

const char* const kRectangular =
    "create R\ninit R 1 320 240\nadd-trace R 1 1 real Continuous gen 10\nrefresh R\n";
const char* const kStacked =
    "create St\ninit St 21 400 300\nadd-trace St 1 1 real Continuous gen 10\nrefresh St\n"
    "stack-mode St fixed 50\ncommand St 45103\n";
const char* const kDigital =
    "create D\ninit D 24 600 400\nadd-signal D int 3 0 2 0,5,5,12,300,-3,-3,7\nrefresh D\n"
    "select D 38\ndeselect D\nprop D Digital \"Auto Fit Stacks\" false\nprop-apply D Digital\n";
const char* const kContour =
    "create C\ninit C 7 400 300\nadd-contour C 1 1 1 -1 0.25 gen 8 8\nrefresh C\nselect C 17\n";

const std::vector<Setting>& Settings() {
  using namespace SettingRanges;
  static const std::vector<Setting> settings = {
      {"symbol frequency",
       kSymbolFrequency.Lowest(),
       kSymbolFrequency.Highest(),
       1,
       [](double v) { return CurveRenderAttribute().SetCurveSymbolFrequency(static_cast<int>(v)); },
       {{"property row", kRectangular,
         "select R 23\nprop R Attributes \"Symbol Frequency\" {V}\nprop-apply R Attributes\n"
         "deselect R\n",
         45133, 45133},
        {"options sheet", "", "options-edit Curve 0 5 {V}\noptions ok\n", 45133, 45133},
        {"saved file", kRectangular, "load L{I} 1 320 240 saved{I}.txt\n", kSavedValueRepaired,
         kSavedValueRepaired, "SymbolFrequency", "i32"}}},
      {"stacked plot's stack height",
       kStackHeight.Lowest(),
       kStackHeight.Highest(),
       1,
       [](double v) {
         return StackedLayoutModeAttribute().SetStackHeightInPixels(static_cast<int>(v));
       },
       {{"property row", kStacked, "prop St Stacked \"Stack Height\" {V}\nprop-apply St Stacked\n",
         45147, 45199},
        {"verb", kStacked, "stack-mode St fixed {V}\n", 45147, 45199},
        {"saved file", kStacked, "load L{I} 21 400 300 saved{I}.txt\n", kSavedValueRepaired,
         kSavedValueRepaired, "StackHeightInPix", "i32"}}},
      {"digital plot's row height",
       kStackHeight.Lowest(),
       kStackHeight.Highest(),
       1,
       [](double v) {
         return CDigitalLayoutModeAttribute().SetStackHeight(kDTT_DIGITAL, static_cast<int>(v));
       },
       {{"property row", kDigital,
         "prop D Digital \"DigitalStack Height\" {V}\nprop-apply D Digital\n", 45147, 45199},
        {"verb", kDigital, "digital-height D Digital {V}\n", 45147, 45199},
        {"options sheet", "", "options-edit Digital 3 1 {V}\noptions ok\n", 45147, 45199},
        {"saved file", kDigital, "load L{I} 24 600 400 saved{I}.txt\n", kSavedValueRepaired,
         kSavedValueRepaired, "DigitalStackHeightInPix_Digital", "i32"}}},
      {"contour divisions",
       kContourDivisions.Lowest(),
       kContourDivisions.Highest(),
       1,
       [](double v) { return CAxisScalingSettings().SetNumDivisions(static_cast<unsigned>(v)); },
       {{"property row", kContour, "prop C Contour \"Num. Contours\" {V}\nprop-apply C Contour\n",
         45144, 45144},
        {"verb", kContour, "contour-set C 1 divisions {V}\n", 45144, 45144},
        {"saved file", kContour, "load L{I} 7 400 300 saved{I}.txt\n", kSavedValueRepaired,
         kSavedValueRepaired, "NumDivision", "u32"}}},
      {"mask transparency",
       kTransparency.Lowest(),
       kTransparency.Highest(),
       0.5,
       [](double v) { return EyeMaskAttribute().SetMaskTransparency(v); },
       {{"verb", kContour, "contour-set C 1 mask-transparency {V}\n"},
        {"saved file", kContour, "load L{I} 7 400 300 saved{I}.txt\n", kSavedValueRepaired,
         kSavedValueRepaired, "MaskTransparency", "f32"}}},
  };
  return settings;
}

std::string Text(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
    text.replace(at, what.size(), by), at += by.size();
  return text;
}

// The ids of the messages the last `messages` of the log lists.
std::vector<int> LastListedMessages(const std::string& log) {
  std::vector<int> ids;
  const std::size_t listing = log.rfind("messages:");
  if (listing == std::string::npos) return ids;
  static const std::regex kMessage("message ([0-9]+) severity");
  const std::string listed = log.substr(listing);
  for (auto it = std::sregex_iterator(listed.begin(), listed.end(), kMessage);
       it != std::sregex_iterator(); ++it)
    ids.push_back(std::stoi((*it)[1]));
  return ids;
}

class SettingRangeDoorsTest : public InProcessRectangularTest {
 protected:
  // Runs the text, then destroys the plots it made; false when it stopped at an error.
  bool RunAndDestroy(const std::string& name, const std::string& text) {
    const bool ranToEnd = Run(name, text);
    static const std::regex kMade("(?:^|\n)(?:create|load) (\\S+)");
    std::string destroy;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kMade);
         it != std::sregex_iterator(); ++it)
      if (m_host.Find((*it)[1]) && destroy.find(" " + (*it)[1].str() + "\n") == std::string::npos)
        destroy += "destroy " + (*it)[1].str() + "\n";
    std::ostringstream log;
    ScenarioRunner(m_host, m_out.String(), log, log).RunText("destroy", destroy);
    return ranToEnd;
  }
  // Saves the plot the setup made (the last one it created) and writes one copy per value with
  // the door's saved key holding that value.
  void WriteSavedCopies(const Door& door, const std::vector<double>& values) {
    const std::string setup = door.setup;
    const std::size_t created = setup.rfind("create ");
    const std::string plot = setup.substr(created + 7, setup.find('\n', created) - created - 7);
    ASSERT_TRUE(RunAndDestroy("save", setup + "save " + plot + " saved.txt report\n"))
        << m_log.str();
    std::ifstream in(m_out.String() + "/saved.txt");
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = std::string("\"") + door.savedKey + "\" " + door.savedType + " ";
    const std::size_t at = saved.find(key);
    ASSERT_NE(at, std::string::npos) << saved;
    const std::size_t end = saved.find('\n', at);
    for (std::size_t i = 0; i < values.size(); ++i)
      std::ofstream(m_out.String() + "/saved" + std::to_string(i) + ".txt")
          << saved.substr(0, at) + key + Text(values[i]) + saved.substr(end);
  }
};

TEST_F(SettingRangeDoorsTest, EveryDoorTakesBothEndsAndRefusesOnePastEitherWithTheMessage) {
  for (const Setting& setting : Settings()) {
    SCOPED_TRACE(setting.name);
    const std::vector<double> values = {setting.lowest - setting.past, setting.lowest,
                                        setting.highest, setting.highest + setting.past};
    for (std::size_t i = 0; i < values.size(); ++i) {
      const bool inRange = i == 1 || i == 2;
      EXPECT_EQ(setting.setter(values[i]), inRange) << "the setter given " << values[i];
    }
    for (const Door& door : setting.doors) {
      SCOPED_TRACE(door.name);
      if (door.savedKey) WriteSavedCopies(door, values);
      const std::string setup = door.savedKey ? std::string() : door.setup;
      m_log.str("");
      if (door.below < 0) {
        // Each value a run of its own: a value past an end stops its line.
        for (std::size_t i = 0; i < values.size(); ++i) {
          const bool inRange = i == 1 || i == 2;
          m_log.str("");
          const std::string line = Replaced(door.set, "{V}", Text(values[i]));
          EXPECT_EQ(RunAndDestroy(door.name, setup + line), inRange) << line << m_log.str();
          const std::string range =
              "from " + Text(setting.lowest) + " to " + Text(setting.highest) + ", not";
          EXPECT_EQ(m_log.str().find(range) != std::string::npos, !inRange) << m_log.str();
        }
        continue;
      }
      std::string text = setup + "messages\n";
      for (std::size_t i = 0; i < values.size(); ++i)
        text += Replaced(Replaced(door.set, "{V}", Text(values[i])), "{I}", std::to_string(i));
      EXPECT_TRUE(RunAndDestroy(door.name, text + "messages\n")) << m_log.str();
      EXPECT_EQ(LastListedMessages(m_log.str()), (std::vector<int>{door.below, door.above}))
          << m_log.str();
    }
  }
}

}  // namespace
