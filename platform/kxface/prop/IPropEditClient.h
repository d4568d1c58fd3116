#pragma once
// The host's helper behind a text or value cell (completion, a chooser). The plot lists its
// text and value rows without one.
class IPropEditClient {
 public:
  virtual ~IPropEditClient() = default;
};
