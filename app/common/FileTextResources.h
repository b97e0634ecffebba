#pragma once

#include <optional>
#include <string>

#include "engine/Services.h"

namespace upmerge::app {

// Text resources read from the game data folder: a path without extension names
// `<assetsDir>/<path>.json`. A path with a ".." component reads as absent, so no resource name
// reaches outside the folder.
class FileTextResources : public engine::TextResources {
 public:
  explicit FileTextResources(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}
  std::optional<std::string> Read(const std::string& path) const override;
  const std::string& AssetsDir() const { return assetsDir_; }

 private:
  std::string assetsDir_;
};

}  // namespace upmerge::app
