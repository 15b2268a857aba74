/*
 * Passes text between the engine and SDL's clipboard; a failed write is only logged, and a read
 * calls `done` before returning, with nullopt when there is no text.
 */
#include "backend/sdl/sdl_clipboard.hpp"

#include <SDL.h>

#include "engine/log.hpp"

namespace engine {

void SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("cannot put the text on the clipboard: ") + SDL_GetError());
}

void SdlClipboard::RequestText(TextDone done) {
    if (!done) return;
    if (!SDL_HasClipboardText()) {
        done(std::nullopt);
        return;
    }
    char* text = SDL_GetClipboardText();
    if (!text) {
        done(std::nullopt);
        return;
    }
    // Copied first, because SDL's buffer must be released with SDL_free.
    std::string copy = text;
    SDL_free(text);
    done(std::move(copy));
}

}  // namespace engine
