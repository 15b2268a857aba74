/*
 * Picks a clip index, drawing again while it equals the last pick, so two clips simply alternate.
 */
#include "audio/sound.hpp"

#include "engine/engine.hpp"

namespace tandem {

engine::AudioClip* Sound::GetClip() {
    int count = static_cast<int>(clips.size());
    if (count == 0) return nullptr;
    if (count == 1) return clips[0].get();
    int pick = Draw(count);
    while (pick == lastRandom) pick = Draw(count);
    lastRandom = pick;
    return clips[pick].get();
}

int Sound::Draw(int count) {
    if (engine::Engine* e = engine()) return e->random().Range(0, count);
    // This distribution includes its upper end, hence count - 1: three clips give 0 to 2.
    return std::uniform_int_distribution<int>(0, count - 1)(fallbackRandom_);
}

}  // namespace tandem
