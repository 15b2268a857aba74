/*
 * Keeps the text in a member and answers requests before returning, empty until the first SetText.
 */
#include "engine/platform/clipboard.hpp"

namespace engine {

Clipboard::Clipboard(Engine& /*engine*/) {}

void Clipboard::SetText(const std::string& text) {
    text_ = text;
}

void Clipboard::RequestText(TextDone done) {
    if (done) done(text_);
}

}  // namespace engine
