#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/asset.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace tandem {

class DataAssetsList;
class LevelsList;
class LocalizedTextObject;
class AssetHolder;
class ColorPalette;
class PalettesList;

// Palette ownership and the equipped palette; the reward rules of won levels; the bonus rule.
class UserSettings : public engine::Asset {
  public:
    using Action = std::function<void()>;

    engine::Ref<AssetHolder> selectedLanguage;
    engine::Ref<AssetHolder> selectedPalette;
    engine::Ref<DataAssetsList> allWorlds;
    engine::Ref<PalettesList> allColors;
    std::vector<std::string> ownedColors;
    std::vector<std::string> specialColors;
    engine::Ref<LocalizedTextObject> localizedWonNewColor;
    // The totals of a finished game, with {won} {levels} {perfect} {palettes} {allPalettes}.
    engine::Ref<LocalizedTextObject> localizedGameTotals;

    // Adds to the special or the owned list; false when that list already held the name. The
    // owned list is saved either way; the special list is saved by the caller.
    bool AddPaletteToOwned(const std::string& paletteName, bool specialColor);
    bool PaletteIsOwned(std::string_view paletteName) const;
    bool PaletteIsEquipped(std::string_view paletteName) const;
    int GetIndexOfEquippedPalette(const std::vector<engine::Ref<ColorPalette>>& palettes) const;
    // Holds the palette and recolours every registered target with it. Saves nothing.
    void EquipPalette(ColorPalette& newColorPalette);

    // Grants the palettes that winning level `currentLevel` (from 1) of `currentWorld` earns,
    // saving them at once, then announces each new one in the dialogue box, one after the
    // other; `callback` runs once, after the last message is confirmed (at once when none).
    void CheckAndGiveRewards(const LevelsList& currentWorld, int currentLevel, Action callback);
    std::vector<std::string> GetWorldPastRewards() const;
    // The world's first LevelsList::kLevelsOpeningBonus levels each won within their optimum.
    bool AccessToBonus(const LevelsList& world) const;

    // "<won text> \"<palette name>\"" in the current language.
    std::string RewardMessage(const ColorPalette& palette) const;
    // Shows a won palette and its message; its confirm runs `onConfirm`.
    using Announcer = std::function<void(const ColorPalette& palette, const std::string& message,
                                         Action onConfirm)>;
    // How rewards are announced from now on: a scene that can show them (its dialogue box)
    // wires this, for as long as `host` lives.
    void AnnounceRewardsWith(engine::SceneObject& host, Announcer announcer);
    // Announces the palette through the scene's announcer; with none, goes on as if the player
    // had confirmed.
    void AnnounceReward(const ColorPalette& palette, Action onConfirm) const;

    // The special-date check: asks the date service, then (on a later frame) grants and
    // announces the palettes of that day.
    void CheckSpecialColorRewards();
    void CheckForSpecialColorReward(int numberOfDay, int year);

  private:
    engine::Ref<engine::SceneObject> announcerHost_;
    Announcer announcer_;
};

}  // namespace tandem
