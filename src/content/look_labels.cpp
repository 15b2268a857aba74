/*
 * Turns the "looks" list of the parsed cells file into one recolouring list held by the engine.
 * Entries are checked against the board kit's materials and the progress kit's colour labels, and
 * those for the same material are gathered into one record. The first problem ends the load with a
 * null list and a message naming the field. The list is created only after the last entry has
 * passed, so a failed load leaves no partial one behind.
 */
#include "content/look_labels.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "colors/color_label.hpp"
#include "colors/materials_recolor_list.hpp"
#include "content/board_content.hpp"
#include "content/board_kit.hpp"
#include "engine/engine.hpp"
#include "engine/printable_text.hpp"
#include "engine/render/material.hpp"
#include "progress/progress_kit.hpp"

namespace tandem {

LookLabelsLoad LoadLookLabels(engine::Engine& engine, const BoardContent& content,
                              const ProgressKit& progress) {
    const std::string& cellsPath = content.cellsPath;
    if (!content.cellsFile || !content.kit) return {nullptr, cellsPath + ": was not read"};
    const nlohmann::json& doc = *content.cellsFile;
    const BoardKit& board = *content.kit;
    auto fail = [&](const std::string& field, const std::string& problem) {
        return LookLabelsLoad{nullptr,
                              engine::PrintablePath(cellsPath) + ": " + field + ": " + problem};
    };
    auto looks = doc.find("looks");
    // On a document that is no object, find gives end(), so the type must be tested before looks
    // is dereferenced on the next line.
    if (doc.is_object() && looks == doc.end()) return fail("looks", "is missing");
    if (!doc.is_object() || !looks->is_array())
        return fail("looks", "must be a list of {look, label} entries");

    std::map<std::string, MatColorMatLabel> byLook;
    std::vector<std::string> order;
    for (size_t i = 0; i < looks->size(); ++i) {
        const nlohmann::json& entry = (*looks)[i];
        const std::string at = "looks[" + std::to_string(i) + "]";
        if (!entry.is_object()) return fail(at, "must be an object");
        // A key that is absent or no string reads as empty text. For look and label the lookups
        // below then decide; colorName just stays empty, without an error.
        auto text = [&](const char* key) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        for (const char* key : {"look", "label"})
            if (!entry.contains(key)) return fail(at + "." + key, "is missing");
        std::string look = text("look"), label = text("label");
        auto material = board.materials.find(look);
        if (material == board.materials.end())
            return fail(at + ".look", engine::QuotedText(look) + " is no material of the board");
        ColorLabel* colorLabel = progress.Label(label);
        if (!colorLabel)
            return fail(at + ".label", engine::QuotedText(label) + " is no colour label");
        ColorMatLabel target;
        target.colorLabel = colorLabel;
        target.colorName = text("colorName");
        // Both keys are optional: an absent one leaves its field at the default. The bounds 0 and
        // 1 are themselves accepted.
        for (auto [key, field] :
             {std::pair{"addWhite", &target.addWhite}, std::pair{"addBlack", &target.addBlack}}) {
            auto it = entry.find(key);
            if (it == entry.end()) continue;
            if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 1)
                return fail(at + "." + key, "must be a number from 0 to 1");
            *field = it->get<float>();
        }
        if (auto it = entry.find("hdrMultiplyer"); it != entry.end()) {
            if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 16)
                return fail(at + ".hdrMultiplyer", "must be a whole number from 0 to 16");
            target.hdrMultiplier = static_cast<int>(it->get<long long>());
        }
        // The first entry for a look sets up its record, later ones only add a colour: entries A,
        // B, A give A with two colours, then B with one.
        if (!byLook.count(look)) {
            order.push_back(look);
            byLook[look].name = look;
            byLook[look].targetMaterial = material->second;
        }
        byLook[look].colors.push_back(target);
    }
    // The map sorts by name, so order restores the sequence of first appearance. It holds each
    // look once, so no record is moved from twice.
    auto& list = engine.assets().Create<MaterialsRecolorList>("board_looks");
    for (const std::string& look : order) list.materials.push_back(std::move(byLook[look]));
    return {&list, ""};
}

}  // namespace tandem
