#pragma once
// Hands out ids. GetNewID is its first operation: a new id, never handed out before by this
// server.
class IIDServer {
 public:
  virtual ~IIDServer();
  virtual long GetNewID() = 0;
};
