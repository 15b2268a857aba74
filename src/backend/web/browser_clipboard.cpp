/*
 * Connects the game's copy and paste to the page's asynchronous clipboard through small JavaScript
 * functions. A copy is sent off at once, and a refusal shows only in the browser console. A paste
 * request gets a number from the page and waits in pending_ with its callback. At the Input stage
 * the page is asked about each waiting number, and answered requests leave the list before their
 * callbacks run.
 */
#include "backend/web/browser_clipboard.hpp"

#include <emscripten.h>

#include <cstdlib>

#include "engine/log.hpp"

// clang-format off
EM_JS(void, tandem_clipboard_write, (const char* text), {
    const t = UTF8ToString(text);
    try {
        // A refusal arrives either as a rejected promise, handled here, or as an exception when
        // navigator.clipboard is undefined, handled below.
        navigator.clipboard.writeText(t).catch((e) => console.warn("tandem: the clipboard refused the text: " + e));
    } catch (e) {
        console.warn("tandem: this page has no clipboard to write to: " + e);
    }
});
// Starts a read; its answer waits in Module.tandemClipboard[id] until taken.
EM_JS(int, tandem_clipboard_read, (), {
    const C = Module.tandemClipboard = Module.tandemClipboard || {next: 1, answers: {}};
    const id = C.next++;
    try {
        navigator.clipboard.readText().then(
            (text) => { C.answers[id] = {text: String(text)}; },
            (e) => { console.warn("tandem: the clipboard cannot be read: " + e); C.answers[id] = {text: null}; });
    } catch (e) {
        console.warn("tandem: this page has no clipboard to read: " + e);
        C.answers[id] = {text: null};
    }
    return id;
});
// 0 while read `id` waits; else 1, with the text (a new C string, or 0 for none) in *out.
EM_JS(int, tandem_clipboard_take, (int id, char** out), {
    const C = Module.tandemClipboard;
    const answer = C && C.answers[id];
    if (!answer) return 0;
    delete C.answers[id];
    let pointer = 0;
    if (answer.text !== null) {
        // lengthBytesUTF8 leaves out the terminating zero, so "é" takes 2 + 1 = 3 bytes. OnStage
        // frees the block.
        const size = lengthBytesUTF8(answer.text) + 1;
        pointer = _malloc(size);
        stringToUTF8(answer.text, pointer, size);
    }
    HEAPU32[out >> 2] = pointer;
    return 1;
});
// clang-format on

namespace engine {

void BrowserClipboard::SetText(const std::string& text) {
    tandem_clipboard_write(text.c_str());
}

void BrowserClipboard::RequestText(TextDone done) {
    if (!done) return;
    pending_.push_back({tandem_clipboard_read(), std::move(done)});
}

void BrowserClipboard::OnStage(Stage stage) {
    if (stage != Stage::Input || pending_.empty()) return;
    std::vector<Pending> waiting;
    std::vector<std::pair<TextDone, std::optional<std::string>>> answered;
    for (Pending& p : pending_) {
        char* text = nullptr;
        if (!tandem_clipboard_take(p.id, &text)) {
            waiting.push_back(std::move(p));
            continue;
        }
        // Stays nullopt when the page was refused the text; an empty clipboard text gives an empty
        // string instead.
        std::optional<std::string> answer;
        if (text) {
            answer = std::string(text);
            std::free(text);
        }
        answered.emplace_back(std::move(p.done), std::move(answer));
    }
    pending_ = std::move(waiting);
    // Called after the list is settled: a callback may ask for the text again.
    for (auto& [done, answer] : answered) done(std::move(answer));
}

double BrowserClipboard::SecondsUntilDue() const {
    // A waiting read asks for about 20 checks a second.
    return pending_.empty() ? kNeverDue : 0.05;
}

}  // namespace engine
