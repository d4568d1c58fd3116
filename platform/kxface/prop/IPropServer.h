#pragma once
// A server of properties to the host's property editor: the object behind one item's tabs.
class IPropServer {
 public:
  virtual ~IPropServer() = default;
  // Not yet: the editor's requests for rows and edits come with the property editor; until
  // then a server is the handle the plot and the editor pass around.
};
