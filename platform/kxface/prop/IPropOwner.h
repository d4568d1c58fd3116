#pragma once
// The object that filled the host's property editor, as the editor sees it: the editor sends
// it notifications, each doing nothing unless the owner says otherwise, so an IPropOwner of
// its own is an owner that holds no properties.
class IPropOwner {
 public:
  // Not yet: the editor's notifications come with the property editor; until then an owner
  // is only the handle the editor and the desktop's property refresh pass around.
};
