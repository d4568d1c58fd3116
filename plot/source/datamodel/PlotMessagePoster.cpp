#include "datamodel/PlotMessagePoster.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <type_traits>

#include "kxcore/diag/Assert.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManagerStrings.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/message/DesktopMessage.h"
#include "plot/IPlotOwner.h"

namespace {

constexpr int kPlotCatalogue = 15;
constexpr int kPlotMessageKind = 6;

// The innermost hold of this thread's messages, or null.
thread_local PlotUtils::HeldMessages* t_held = nullptr;

}  // namespace

PlotUtils::HeldMessages::HeldMessages() : m_outer(t_held) { t_held = this; }

PlotUtils::HeldMessages::~HeldMessages() { t_held = m_outer; }

void PlotUtils::HeldMessages::Post() {
  std::vector<Held> held;
  held.swap(m_held);
  HeldMessages* const self = t_held;
  t_held = m_outer;
  for (const Held& each : held)
    PostMessage(each.severity, each.id, each.third, each.args, each.owner);
  t_held = self;
}

void PlotUtils::PostMessage(int severity, int id, int third, const std::vector<AString>& args,
                            const IPlotOwner* owner) {
  // The texts belong to the host, but a message always names what it is about.
  KX_ASSERT(!args.empty() && "A message names what it is about");
  if (t_held != nullptr) {
    t_held->m_held.push_back(
        {.severity = severity, .id = id, .third = third, .args = args, .owner = owner});
    return;
  }
  IMessageManager* manager = GetGlobalIMessageManager();
  if (manager == nullptr) return;
  const AString& none = MessageManagerStrings::kNullStr;
  auto post = [&](VelmarMessage& message) {
    for (std::size_t i = 0; i < args.size(); ++i) message.AddArg(static_cast<int>(i), args[i]);
    manager->AddMessage(message);
  };
  if (owner != nullptr) {
    IDesignEditorInstance* design = owner->GetDesignEditorInstance();
    DesktopMessage message(severity, kPlotCatalogue, id, third,
                           design != nullptr ? design->GetProject() : nullptr, design, nullptr,
                           owner->GetName(), kPlotMessageKind, none, none);
    post(message);
  } else {
    VelmarMessage message(severity, kPlotCatalogue, id, third, kPlotMessageKind, none, none);
    post(message);
  }
}

namespace {

// The fewest significant digits that read back as the value in its own precision, in the %g
// form a message has always used ("0.0001", not "1e-04"); a whole number below a million keeps
// all its digits ("1000", not "1e+03"). A double one step from a shorter decimal is quoted as that
// decimal: a number typed in a unit and turned into SI (0.03 ms as 2.9999999999999997e-05 s)
// comes one step off the decimal that was typed, and the message quotes what was typed. Two
// steps off, it is another number, quoted whole.
template <typename Real>
AString ShortestNumberText(Real value) {
  const double wide = value;
  if (!std::isfinite(wide)) return AString::Format(L"%g", wide);
  const int wholeDigits =
      std::fabs(wide) >= 1 ? static_cast<int>(std::floor(std::log10(std::fabs(wide)))) + 1 : 0;
  constexpr int kMostDigits = std::numeric_limits<Real>::max_digits10;
  constexpr int kDecimalDigits = std::numeric_limits<Real>::digits10;
  constexpr Real kInf = std::numeric_limits<Real>::infinity();
  for (int digits = std::max(std::min(wholeDigits, 6), 1); digits < kMostDigits; ++digits) {
    const AString text = AString::Format(L"%.*g", digits, wide);
    const auto read = static_cast<Real>(std::wcstod(text.c_str(), nullptr));
    if (read == value) return text;
    // The step past the largest real is infinity, which no decimal quotes.
    const bool oneStep = std::isfinite(read) && (read == std::nextafter(value, kInf) ||
                                                 read == std::nextafter(value, -kInf));
    if (std::is_same_v<Real, double> && digits <= kDecimalDigits && oneStep) return text;
  }
  return AString::Format(L"%.*g", kMostDigits, wide);
}

}  // namespace

AString PlotUtils::MessageNumber(double value) { return ShortestNumberText(value); }

AString PlotUtils::MessageNumber(float value) { return ShortestNumberText(value); }
