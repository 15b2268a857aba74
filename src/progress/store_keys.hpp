#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tandem::store_keys {

// Every key the store keeps, in one table: the save/load manager reads and writes them, and the
// content loader and checker refuse a world key name that would read or overwrite one. The
// strings are saved data: players' stores hold them, so they never change.

// Options.
inline constexpr std::string_view kInput = "Input";
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kEffects = "SFX";
inline constexpr std::string_view kBoxPosition = "BoxPosition";
inline constexpr std::string_view kLanguage = "Lang";
// Progress across worlds.
inline constexpr std::string_view kFarthestWorld = "FarthestWorld";
inline constexpr std::string_view kRecentWorld = "RecentWorld";
inline constexpr std::string_view kBonusWorld = "bonusWorld";
// Kept free: no world may take it as its key name.
inline constexpr std::string_view kCurrentLevel = "CurrentLevel";
// The lessons a player has seen, one bit each.
inline constexpr std::string_view kTipsSeen = "TipsSeen";
// Palettes: every palette key starts with this.
inline constexpr std::string_view kPalettePrefix = "colors-";
inline constexpr std::string_view kOwnedPalettes = "colors-OwnedColors";
inline constexpr std::string_view kSpecialPalettes = "colors-SpecialColors";
inline constexpr std::string_view kEquippedPalette = "colors-equipped";
// The player's own levels: the best step count of each is kept under this and its name.
inline constexpr std::string_view kMyLevelPrefix = "mylevel-";

// The keys above that start with neither kPalettePrefix nor kMyLevelPrefix.
inline constexpr std::array<std::string_view, 10> kFixed = {
    kInput,         kMusic,       kEffects,    kBoxPosition,  kLanguage,
    kFarthestWorld, kRecentWorld, kBonusWorld, kCurrentLevel, kTipsSeen};

// A world's progress is kept under its key name (the furthest level reached) and these.
inline constexpr std::string_view kCurrentSuffix = "Current";
// After a level's number: the hints used on it ("Meadow3Hints").
inline constexpr std::string_view kHintsSuffix = "Hints";
// The level the player is at in `world`.
std::string WorldCurrentLevel(std::string_view world);
// The best step count of level `level` (from 1) of `world`; 0 means reached, not won.
std::string LevelSteps(std::string_view world, int level);

// The best step count of the player's own level `name`; 0 means not won yet.
std::string MyLevelSteps(std::string_view name);

// A key the store keeps for itself: a fixed key, a palette key or a key of the player's levels.
bool IsReserved(std::string_view key);
// One of the keys `world`'s progress is kept under besides its key name: "Current" or digits
// after it.
bool IsKeyOfWorld(std::string_view key, std::string_view world);

}  // namespace tandem::store_keys
