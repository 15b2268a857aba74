#pragma once

#include <string>

#include "engine/asset.hpp"

namespace engine {

// A typeface for UI texts: the asset's name identifies it, `path` is the font file the backend
// loads (TrueType or OpenType), `faceIndex` the face inside a collection file.
class Font : public Asset {
  public:
    std::string path;
    int faceIndex = 0;
};

}  // namespace engine
