#include "datamodel/PlotMessagePoster.h"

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

}  // namespace

void PlotUtils::PostMessage(int severity, int id, int third, const std::vector<AString>& args,
                            const IPlotOwner* owner) {
  // The texts belong to the host, but a message always names what it is about.
  KX_ASSERT(!args.empty() && "A message names what it is about");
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
