#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/asset.hpp"
#include "engine/math/color.hpp"

namespace engine {

// Shader names a backend knows how to draw, and the properties each one reads. A material with
// another shader name is drawn as kStandard.
namespace shaders {
// Lit by the sun and the ambient light of RenderSettings. Reads the main colour "_Color"; with
// the keyword "_EMISSION" enabled it also glows with "_EmissionColor" (the main colour when that
// property is absent), added after lighting.
inline constexpr std::string_view kStandard = "Standard";
// "_Color" as it stands, no lighting.
inline constexpr std::string_view kUnlit = "Unlit";
// Unlit "_Color" whose alpha pulses: alpha x (0.5 + 0.5 sin(2 pi "_Frequency" t)), t the game
// time in seconds; drawn blended.
inline constexpr std::string_view kBlink = "Blink";
// A soft shadow cast on what lies below: darkens by the alpha of "_Color" over the middle of
// the surface, fading out towards its edges; unlit, drawn blended. Meant for a flat quad lying
// just above the ground under the object that casts it.
inline constexpr std::string_view kShadow = "Shadow";
// The sky: a vertical gradient over the whole view, "_GroundColor" at the bottom edge,
// "_HorizonColor" (when present) half-way, "_SkyTint" at the top edge.
inline constexpr std::string_view kSkybox = "Skybox";
}  // namespace shaders

// Property names the engine itself reads.
inline constexpr std::string_view kMainColor = "_Color";
inline constexpr std::string_view kEmissionColor = "_EmissionColor";
inline constexpr std::string_view kEmissionKeyword = "_EMISSION";
inline constexpr std::string_view kSkyTint = "_SkyTint";
inline constexpr std::string_view kHorizonColor = "_HorizonColor";
inline constexpr std::string_view kGroundColor = "_GroundColor";
inline constexpr std::string_view kFrequency = "_Frequency";

// What a surface looks like: a shader name, named colour and float properties and shader
// keywords. Authored materials are data assets shared by every renderer that uses them; a
// renderer's own copy (MeshRenderer::material()) is a Material owned by that renderer. Colours
// are stored exactly as given, components above 1 included (a brightness boost).
class Material : public Asset {
  public:
    explicit Material(std::string_view shaderName = shaders::kStandard);
    // A copy has the same shader, properties, keywords and name, and its own identity.
    Material(const Material& other) = default;
    Material& operator=(const Material&) = delete;

    // Takes the shader, flags, properties and keywords of `other`; keeps this name and identity.
    void CopyPropertiesFrom(const Material& other);

    std::string shader;
    // Drawn blended over what is behind it, after every opaque surface (also implied by kBlink).
    bool transparent = false;

    // The main colour, "_Color" (white in a new material).
    Color color() const { return GetColor(kMainColor); }
    void SetColor(Color c) { SetColor(kMainColor, c); }

    // Named colours; an empty name means the main colour. Reading a colour the material does not
    // have logs a warning naming both and gives transparent black.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    bool HasColor(std::string_view name) const;

    // Named floats; reading a missing one logs a warning and gives 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // The glow a kStandard surface adds: black unless "_EMISSION" is enabled.
    Color EmissionColor() const;

    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

  private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
