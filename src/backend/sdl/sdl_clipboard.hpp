#pragma once

#include "engine/platform/clipboard.hpp"

namespace engine {

// The desktop's clipboard through SDL (the window's video subsystem must be up when it is
// used). Reading answers at once.
class SdlClipboard : public Clipboard {
  public:
    SdlClipboard() = default;

    void SetText(const std::string& text) override;
    void RequestText(TextDone done) override;
};

}  // namespace engine
