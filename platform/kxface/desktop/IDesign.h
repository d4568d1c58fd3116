#pragma once
// A design of the host's project.
#include "kxcore/string/AString.h"

class DatasetManager;
class IProject;

class IDesign {
 public:
  virtual ~IDesign() = default;
  virtual AString GetName() const = 0;
  // The project the design belongs to and the project's dataset store; null when there is none.
  virtual IProject* GetProject() const { return nullptr; }
  virtual DatasetManager* GetDatasetManager() const { return nullptr; }
};
