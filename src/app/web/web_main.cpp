// The browser build's entry: the game from the saved world and level, as `tandem` starts it on
// the desktop, with content/ preloaded at /content and the progress in the page's storage. A page
// opened as index.html#level=CODE plays that level first. The player's own levels and the
// clipboard are the page's too.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "backend/web/browser_clipboard.hpp"
#include "backend/web/browser_url_opener.hpp"
#include "backend/web/fetch_http_client.hpp"
#include "backend/web/local_storage_store.hpp"
#include "backend/web/local_storage_user_folder.hpp"
#include "backend/web/web_runner.hpp"
#include "engine/engine.hpp"
#include "harness/showcase_scene.hpp"
#include "progress/date_time_checker.hpp"
#include "scenes/game_start.hpp"
#include "scenes/level_code_link.hpp"
#include "scenes/scene_index.hpp"

namespace {

// clang-format off
// The page's "?scene=showcase" asks for the renderer's showcase, as `--scene showcase` does.
EM_JS(int, tandem_wants_showcase, (), {
    return new URLSearchParams(window.location.search).get("scene") === "showcase" ? 1 : 0;
});
// "?scene=editor" opens the level editor at once, as `--scene editor` does.
EM_JS(int, tandem_wants_editor, (), {
    return new URLSearchParams(window.location.search).get("scene") === "editor" ? 1 : 0;
});
// The page's address fragment ("#level=CODE" opens a level), decoded, as a new C string.
EM_JS(char*, tandem_page_fragment, (), {
    let text = window.location.hash || "";
    try { text = decodeURIComponent(text); } catch (e) {}
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(void, tandem_show_problem, (const char* text), {
    if (Module.tandemProblem) Module.tandemProblem(UTF8ToString(text));
    else console.error("tandem: " + UTF8ToString(text));
});
// clang-format on

void Fail(const std::string& problem) {
    std::fprintf(stderr, "tandem: %s\n", problem.c_str());
    tandem_show_problem(problem.c_str());
}

}  // namespace

int main() {
    // The page calls back into these for as long as it is open.
    static engine::Engine engine;
    static std::optional<tandem::GameContent> content;
    engine.Install<engine::KeyValueStore>(std::make_unique<engine::LocalStorageStore>());
    engine.Install<engine::HttpClient>(std::make_unique<engine::FetchHttpClient>());
    engine.Install<engine::UrlOpener>(std::make_unique<engine::BrowserUrlOpener>());
    engine.Install<engine::UserFolder>(std::make_unique<engine::LocalStorageUserFolder>());
    engine.Install<engine::Clipboard>(std::make_unique<engine::BrowserClipboard>());
    tandem::GameContentLoad load = tandem::LoadGameContent(engine, "/content");
    if (!load.content) {
        Fail(load.error);
        return 1;
    }
    content = std::move(load.content);
    engine.Get<tandem::DateTimeChecker>().SetServiceAddress(content->timeServiceUrl);
    engine::WebOptions options;
    options.start = [](engine::Engine& e) {
        if (tandem_wants_showcase()) {
            tandem::RegisterShowcaseScene(e, 0);
            e.scenes().LoadImmediately(0);
            return;
        }
        // A link to a level opens it (or the menu, saying why the code cannot be played).
        int firstScene =
            tandem_wants_editor() ? tandem::kEditorSceneIndex : tandem::kMenuSceneIndex;
        char* fragment = tandem_page_fragment();
        std::optional<std::string> code = tandem::LevelCodeOfFragment(fragment ? fragment : "");
        std::free(fragment);
        if (code) firstScene = tandem::OpenLevelCode(e, *content, *code);
        tandem::StartGame(e, *content, tandem::PlaySceneOptions{}, false, firstScene);
    };
    std::string error;
    if (!engine::RunWeb(engine, options, &error)) {
        Fail(error);
        return 1;
    }
    return 0;
}
