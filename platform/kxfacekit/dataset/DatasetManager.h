#pragma once
// The project's store of named datasets, which the dataset editor may save an edited dataset
// into. The module only hands it on.
class DatasetManager {
 public:
  virtual ~DatasetManager() = default;
};
