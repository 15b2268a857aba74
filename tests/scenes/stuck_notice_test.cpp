#include "scenes/stuck_notice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/asset_holder.hpp"
#include "core/game_event.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace tandem {
namespace {

// The shown notice is pinned by the level scene's tests; without a notice or a language the
// wiring says so instead of showing an empty one.
TEST(StuckNotice, WithoutANoticeOrALanguageItWarns) {
    engine::Engine e;
    auto& stuck = e.assets().Create<GameEvent>("playerStuck");
    auto& language = e.assets().Create<AssetHolder>("current language");
    {
        engine::Engine::ConstructionScope scope(e);
        WireStuckNotice(e.CreateObject("Board"), &stuck, &language, nullptr);
    }
    engine::LogCapture log;
    stuck.Raise();
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "Board: no move is left, but there is no notice or language to say so"});
}

}  // namespace
}  // namespace tandem
