#pragma once
// The one way the module posts a plot message to the host: every subsystem reports through it,
// so it sits with the data model at the bottom. It keeps the name the plot utilities give it.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IPlotOwner;

namespace PlotUtils {

// Posts a plot message (catalogue 15, kind 6) to the host's message manager; nothing when the
// host has none. With an owner the message carries the owner's project, design instance and
// name; arguments fill the host text's places in order, and there is at least one: a message
// names what it is about (the value, curve, marker or axis). Callers pass -1 as `third`.
PLOT_API void PostMessage(int severity, int id, int third, const std::vector<AString>& args,
                          const IPlotOwner* owner);

// While one lives, the messages posted on this thread are held, not posted: the caller posts
// them (Post) once it knows they stand, or they go with it. A read that may be taken again from
// a block put right says what it found only once, from the read that stands.
class PLOT_API HeldMessages {
 public:
  HeldMessages();
  ~HeldMessages();
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;
  // Posts what was held, in order, to whatever holds or posts messages outside this one.
  void Post();

 private:
  struct Held {
    int severity;
    int id;
    int third;
    std::vector<AString> args;
    const IPlotOwner* owner;
  };
  friend void PostMessage(int, int, int, const std::vector<AString>&, const IPlotOwner*);
  std::vector<Held> m_held;
  HeldMessages* m_outer;
};

// The text a message quotes a number by: the shortest that reads back as the value, so that
// what was typed or read is quoted whole ("2147483648", "0.15", "0.0001", "1e-320", "nan",
// "-inf"), never rounded into another number; a value one step from a shorter decimal, as a
// unit's conversion leaves a typed number, is quoted as that decimal ("3e-05").
PLOT_API AString MessageNumber(double value);
// A single-precision value (a camera's) by the fewest digits that read back as that single.
PLOT_API AString MessageNumber(float value);

}  // namespace PlotUtils
