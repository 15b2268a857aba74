/*
 * Keeps a material's colours, floats and keywords in ordered containers that can be searched by
 * string_view, so a lookup needs no temporary string. Setters create a missing entry; getters log
 * a warning and return a fallback without inserting one. Named colour access passes through
 * ColorKey first, so reads, writes and presence checks agree on what an empty name means.
 */
#include "engine/render/material.hpp"

#include "engine/log.hpp"

namespace engine {
namespace {

std::string_view ColorKey(std::string_view name) {
    return name.empty() ? kMainColor : name;
}

std::string Describe(const Material& m) {
    return m.name().empty() ? std::string("Material") : "Material '" + m.name() + "'";
}

}  // namespace

Material::Material(std::string_view shaderName) : shader(shaderName) {
    // No method removes a single colour, and copies bring this entry along, so color() finds it
    // without a warning.
    colors_.emplace(kMainColor, Color::White());
}

void Material::CopyPropertiesFrom(const Material& other) {
    if (&other == this) return;
    shader = other.shader;
    transparent = other.transparent;
    // The containers are replaced, not merged: a property that only this material had is gone
    // afterwards.
    colors_ = other.colors_;
    floats_ = other.floats_;
    keywords_ = other.keywords_;
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(ColorKey(name));
    if (it != colors_.end()) return it->second;
    Log::Warning(Describe(*this) + " has no colour property '" + std::string(name) + "'");
    return Color::Clear();
}

void Material::SetColor(std::string_view name, Color c) {
    auto key = ColorKey(name);
    auto it = colors_.find(key);
    if (it != colors_.end())
        it->second = c;
    else
        colors_.emplace(std::string(key), c);
}

bool Material::HasColor(std::string_view name) const {
    return colors_.contains(ColorKey(name));
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    if (it != floats_.end()) return it->second;
    Log::Warning(Describe(*this) + " has no float property '" + std::string(name) + "'");
    return 0;
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(name), value);
}

bool Material::HasFloat(std::string_view name) const {
    return floats_.contains(name);
}

void Material::EnableKeyword(std::string_view keyword) {
    keywords_.emplace(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    // Before C++23 a set cannot erase by string_view, so the entry is found first and erased by
    // iterator. A keyword that is not enabled is left as a no-op.
    if (it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

Color Material::EmissionColor() const {
    if (!IsKeywordEnabled(kEmissionKeyword)) return Color::Black();
    auto it = colors_.find(kEmissionColor);
    // Searches the map directly because a missing emission colour is a normal case here; GetColor
    // would log a warning and return transparent black instead of falling back to the main colour.
    return it != colors_.end() ? it->second : color();
}

}  // namespace engine
