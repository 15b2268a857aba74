#pragma once

namespace engine {
class Engine;
class Material;
}  // namespace engine

namespace tandem {

struct ProgressKit;
class MaterialsRecolorList;

// The scene's colour theme: the board materials follow their labels (`looks`), the sky's three
// colours follow the sky labels, and a theme switcher applies the equipped palette at the end of
// the first frame and blends the sky towards the current world's own sky when it has one.
void BuildTheme(engine::Engine& engine, const ProgressKit& progress, MaterialsRecolorList& looks,
                engine::Material& sky);

}  // namespace tandem
