#pragma once

namespace engine {
class Engine;
class Material;
}  // namespace engine

namespace tandem {

// The sky behind a board (one material for the run, recoloured by the palette's theme).
engine::Material& BoardSkyMaterial(engine::Engine& engine);

// The light a board is seen in, in play and in the editor alike: soft, so the tops of tiles show
// their own colour and their sides fall into shade, with the sun behind the camera's shoulder and
// the sky above.
void LightTheBoard(engine::Engine& engine);

}  // namespace tandem
