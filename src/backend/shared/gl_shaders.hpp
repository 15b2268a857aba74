#pragma once

namespace engine {

// The GLSL sources of the renderer's programs (desktop GLSL 3.30; GlProgram gives them the
// version line of OpenGL ES where that is the API). One vertex shader and one vertex layout
// serve them all.
extern const char* const kVertexShader;
// The 3-D view: lit and unlit surfaces, line ribbons, halos and soft shadows.
extern const char* const kSceneFragmentShader;
// The sky's gradient bands.
extern const char* const kSkyFragmentShader;
// Canvas images and text runs.
extern const char* const kCanvasFragmentShader;

}  // namespace engine
