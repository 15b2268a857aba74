#pragma once

#include <utility>
#include <vector>

#include "engine/canvas/text.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

class LocalizedTextObject;
struct ProgressKit;

// Texts from menu text files, relabelled when enabled and on every language change.
class LocalizedLabels : public engine::Component {
  public:
    using Labels =
        std::vector<std::pair<engine::Ref<engine::Text>, engine::Ref<LocalizedTextObject>>>;
    Labels labels;

    void Relabel();

  protected:
    void OnEnable() override { Relabel(); }
};

// Gives `host` a LocalizedLabels for `texts`, relabelled on the kit's language event.
void RelabelWithLanguage(engine::SceneObject& host, ProgressKit& kit,
                         LocalizedLabels::Labels texts);

}  // namespace tandem
