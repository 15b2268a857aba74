/*
 * Finds the audio manager through the component's own engine, so the player holds no state.
 */
#include "audio/sound_player.hpp"

#include "audio/audio_manager.hpp"

namespace tandem {

void SoundPlayer::PlaySound(Sound* s) {
    AudioManager::Instance(engine()).PlaySFX(s);
}

}  // namespace tandem
