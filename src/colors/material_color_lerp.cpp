/*
 * Tweens a material's named colours towards those of another and keeps the tween handles, so that
 * a new blend or a disable can stop the old one. The handle list is created by the first
 * ChangeMaterial and after that only emptied.
 */
#include "colors/material_color_lerp.hpp"

#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tandem {

void MaterialColorLerp::ChangeMaterial(const engine::Material& newColors) {
    if (colorTweens_)
        ClearAllColorTweens();
    else
        InitTweensList();
    engine::Material* target = targetMaterial.get();
    if (!target) return;
    auto& tweens = gameObject().engine().Get<engine::TweenManager>();
    // The tweens outlive this call, so they hold a Ref and skip the material once it is gone.
    engine::Ref<engine::Material> ref(target);
    for (const std::string& name : colorNames) {
        // The end colour is read now, so newColors isn't needed once the call returns.
        engine::Color end = newColors.GetColor(name);
        engine::TweenHandle tween = tweens.To<engine::Color>(
            [ref, name] { return ref ? ref->GetColor(name) : engine::Color::Clear(); },
            [ref, name](engine::Color c) {
                if (ref) ref->SetColor(name, c);
            },
            end, lerpTime);
        tween.SetTarget(*target);
        colorTweens_->push_back(tween);
    }
}

void MaterialColorLerp::ClearAllColorTweens() {
    if (!colorTweens_) return;
    for (engine::TweenHandle& t : *colorTweens_) t.Kill();
    colorTweens_->clear();
}

void MaterialColorLerp::InitTweensList() {
    colorTweens_.emplace();
}

size_t MaterialColorLerp::runningTweens() const {
    if (!colorTweens_) return 0;
    size_t n = 0;
    for (const engine::TweenHandle& t : *colorTweens_) n += t.IsPlaying() ? 1 : 0;
    return n;
}

void MaterialColorLerp::OnDisable() {
    ClearAllColorTweens();
}

}  // namespace tandem
