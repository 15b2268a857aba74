#include "backend/shared/gl_shaders.hpp"

namespace engine {

// Three programs share one vertex shader, one vertex layout and one blend and depth state: a
// software rasteriser compiles a shader variant per program and state on first use (a start-up
// pays for each one), and runs every branch of a shader for every fragment, so that what covers
// the most pixels (the sky, the canvas) has a program that does only what it needs.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
}
)";

// The 3-D view's surfaces: the colour times the vertex colour (white for meshes); lit ones
// take the colour up to white lit by the sun and the ambient light, plus the emission.
// Gradients (lines) run from the start to the end colour along u; lines are shaded
// across v like a tube (the colour itself along the middle, a sheen to one side). Halos add their
// colour, fading out from the centre of their quad; shadows darken what is below by their alpha,
// fading out from a rounded square at the centre of their quad. Output is premultiplied by alpha.
const char* const kSceneFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform bool uLit;
uniform bool uGradient;
uniform bool uHalo;
uniform bool uTube;
uniform bool uShadow;
uniform vec4 uStartColor;
uniform vec4 uEndColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    if (uHalo) {
        float fade = clamp(1.0 - length(vUv * 2.0 - 1.0), 0.0, 1.0);
        fragColor = vec4(uColor.rgb * fade * fade, 0.0);
        return;
    }
    if (uShadow) {
        vec2 beyond = max(abs(vUv * 2.0 - 1.0) - 0.4, 0.0) / 0.6;
        float fade = 1.0 - smoothstep(0.0, 1.0, length(beyond));
        fragColor = vec4(0.0, 0.0, 0.0, clamp(uColor.a, 0.0, 1.0) * fade);
        return;
    }
    vec4 base = uGradient ? uColor * mix(uStartColor, uEndColor, vUv.x) : uColor;
    base *= vColor;
    vec3 rgb = base.rgb;
    if (uTube) {
        float across = vUv.y * 2.0 - 1.0;
        float bulge = sqrt(max(1.0 - across * across, 0.0));
        float sheen = max(1.0 - abs(across + 0.45) / 0.25, 0.0);
        rgb = rgb * (0.45 + 0.55 * bulge) + vec3(0.25) * sheen * sheen;
    }
    if (uLit) {
        float diffuse = max(dot(normalize(vNormal), -uSunDirection), 0.0);
        rgb = clamp(rgb, 0.0, 1.0) * (uAmbient + uSunColor * diffuse) + uEmission;
    }
    float a = clamp(base.a, 0.0, 1.0);
    fragColor = vec4(clamp(rgb, 0.0, 1.0) * a, a);
}
)";

// The sky's bands: from the start to the end colour along u, opaque.
const char* const kSkyFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform vec4 uStartColor;
uniform vec4 uEndColor;
out vec4 fragColor;
void main() {
    vec4 c = mix(uStartColor, uEndColor, vUv.x);
    fragColor = vec4(clamp(c.rgb, 0.0, 1.0), 1.0);
}
)";

// Canvas quads: the colour times the texture (white for plain images) and the vertex colour,
// premultiplied by alpha.
const char* const kCanvasFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    vec4 base = uColor * texture(uTexture, vUv) * vColor;
    float a = clamp(base.a, 0.0, 1.0);
    fragColor = vec4(clamp(base.rgb, 0.0, 1.0) * a, a);
}
)";

}  // namespace engine
