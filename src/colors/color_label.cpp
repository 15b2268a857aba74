#include "colors/color_label.hpp"

#include <algorithm>

#include "colors/recolorable.hpp"

namespace tandem {

void ColorLabel::TargetAddedHandlers::Remove(const void* owner) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
        if (it->owner != owner) continue;
        handlers_.erase(std::next(it).base());
        return;
    }
}

void ColorLabel::TargetAddedHandlers::Invoke(Recolorable& target) const {
    auto handlers = handlers_;
    for (const Entry& e : handlers) e.handler(target);
}

void ColorLabel::Add(Recolorable& newTarget) {
    // Targets that went away without unregistering are dropped on the way.
    std::erase_if(recolorTargets_, [](const engine::Ref<Recolorable>& t) { return !t; });
    for (const auto& t : recolorTargets_)
        if (t.get() == &newTarget) return;
    recolorTargets_.push_back(&newTarget);
    if (!newTargetAdded.empty()) newTargetAdded.Invoke(newTarget);
}

void ColorLabel::Remove(Recolorable& newTarget) {
    std::erase_if(recolorTargets_,
                  [&](const engine::Ref<Recolorable>& t) { return !t || t.get() == &newTarget; });
}

void ColorLabel::Recolor(engine::Color newColor) {
    // A snapshot: a target that registers or leaves while being recoloured cannot upset the walk.
    const std::vector<engine::Ref<Recolorable>> targets = recolorTargets_;
    for (const auto& t : targets)
        if (Recolorable* target = t.get()) target->Recolor(newColor);
}

}  // namespace tandem
