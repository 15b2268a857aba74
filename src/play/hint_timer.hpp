#pragma once

#include "core/timer.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

// The idle count of a touch scheme: `scheme`'s own Timer unless one is set, set up to show the
// scheme's control hint once, after `timeBeforeHint` seconds.
template <class Scheme>
void SetupHintTimer(Scheme& scheme, engine::Ref<Timer>& timer, float timeBeforeHint) {
    if (!timer) timer = scheme.template GetComponent<Timer>();
    if (!timer) return;
    engine::Ref<Scheme> self(&scheme);
    timer->SetupTimer(
        timeBeforeHint,
        [self] {
            if (self) self->ShowControlHint();
        },
        false);
}

}  // namespace tandem
