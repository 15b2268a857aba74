/*
 * Checks the palette list that game.json points to and reports each problem through the shared
 * check context instead of stopping at the first. Run goes through the palettes one by one, noting
 * their names and which are tied to a special date, and only then tests the rewards against those
 * notes. For each palette the colours that parse are passed on to two contrast checks, one for
 * pairs of board colours and one for texts on backgrounds. The board check also adds the palette's
 * weakest figures to the report.
 */
#include "content/palette_check.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "colors/readable_text.hpp"
#include "content/check_context.hpp"

namespace tandem {
namespace {

// The labels the screens write texts on: button faces and the sky behind titles.
const std::string_view kTextBackgrounds[] = {"panel", "accent", "sky_top", "sky_horizon",
                                             "sky_bottom"};

}  // namespace
namespace {

using nlohmann::json;

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The rewards must already be in rewards_ when this is called, since they are checked at its end.
// When the list cannot be read or is empty the method returns early and the rewards go unchecked,
// as there are no names to compare them with.
void PaletteCheck::Run(const json& game) {
    std::string rel = c_.PathField(game, "game.json", "palettes");
    if (rel.empty()) return;
    const json* doc = c_.Read(rel);
    if (!doc) return;
    // The key is tested with contains first because operator[] on a const json must not be given
    // an absent key.
    const json* palettes =
        doc->is_object() && doc->contains("palettes") ? &(*doc)["palettes"] : nullptr;
    if (!palettes || !palettes->is_array() || palettes->empty()) {
        c_.Problem(
            rel, "palettes",
            doc->is_object() && !palettes ? "is missing" : "must be a non-empty list of palettes");
        return;
    }
    for (size_t i = 0; i < palettes->size(); ++i)
        CheckPalette((*palettes)[i], rel, IndexedField("palettes", i));
    if (!Has(names_, "Original"))
        c_.Problem(rel, "palettes", "has no palette named \"Original\" (the default palette)");
    CheckRewards(rel);
}

// Needs names_ and special_ complete, so it runs after the last palette. A reward may name a
// palette that stands anywhere in the list.
void PaletteCheck::CheckRewards(const std::string& rel) {
    for (const PaletteReward& r : rewards_) {
        if (!Has(names_, r.palette))
            c_.Problem(r.world, r.field,
                       "names no palette of " + c_.Shown(rel) + ": " + QuotedWord(r.palette));
        else if (Has(special_, r.palette))
            c_.Problem(r.world, r.field, QuotedWord(r.palette) + " is a special-date palette");
        if (r.palette == "Original")
            c_.Problem(r.world, r.field,
                       "\"Original\" is owned from the start and cannot be a reward");
    }
}

// Carries on after a faulty field so that one run shows the palette's other problems too. Returns
// the name, or empty text when there is no usable one; a name already taken is reported but still
// returned.
std::string PaletteCheck::CheckPalette(const json& p, const std::string& rel,
                                       const std::string& field) {
    if (!p.is_object()) {
        c_.Problem(rel, field, "must be a palette object");
        return "";
    }
    std::string name;
    if (auto n = p.find("name"); n == p.end())
        c_.Problem(rel, field + ".name", "is missing");
    else if (!n->is_string() || n->get<std::string>().empty())
        c_.Problem(rel, field + ".name", "must be the palette's name");
    else
        name = n->get<std::string>();
    // An empty name was reported above and is skipped here. Of two palettes with the same name the
    // later one gets the problem, and names_ keeps the name once.
    if (!name.empty() && Has(names_, name))
        c_.Problem(rel, field + ".name", QuotedWord(name) + " is used by another palette");
    else if (!name.empty())
        names_.push_back(name);
    for (const char* text : {"paletteName", "Description"}) {
        auto t = p.find(text);
        if (t == p.end())
            c_.Problem(rel, field + "." + text, "is missing");
        else
            c_.CheckText(*t, rel, field + "." + text);
    }
    if (CheckPaletteData(p, rel, field) && !name.empty()) special_.push_back(name);
    CheckPaletteColors(p, rel, field, name);
    return name;
}

// Returns whether the palette is switched on as a special-date one. That stays true when its day,
// range or year is wrong, so a reward naming it is still reported. A flag that is absent, false or
// no boolean gives false, and the date fields are then not looked at.
bool PaletteCheck::CheckPaletteData(const json& p, const std::string& rel,
                                    const std::string& field) {
    auto data = p.find("paletteData");
    if (data == p.end() || !data->is_object()) {
        c_.Problem(rel, field + ".paletteData",
                   data == p.end() ? "is missing" : "must be an object");
        return false;
    }
    auto special = data->find("onSpecialDate");
    if (special != data->end() && !special->is_boolean())
        c_.Problem(rel, field + ".paletteData.onSpecialDate", "must be true or false");
    if (special == data->end() || !special->is_boolean() || !special->get<bool>()) return false;
    // An absent key, a wrong type and a value out of range all give the same problem text and no
    // value; both bounds are allowed.
    auto whole = [&](const char* key, long long lo, long long hi) -> std::optional<long long> {
        auto v = data->find(key);
        if (v == data->end() || !v->is_number_integer() || v->get<long long>() < lo ||
            v->get<long long>() > hi) {
            c_.Problem(rel, field + ".paletteData." + key,
                       "must be a whole number from " + std::to_string(lo) + " to " +
                           std::to_string(hi) + " for a special-date palette");
            return std::nullopt;
        }
        return v->get<long long>();
    };
    auto day = whole("specialDayNumber", 1, 366);
    auto range = whole("specialDayRange", 0, 365);
    whole("year", 2000, 9999);
    // Tested only when both numbers are valid by themselves. Day 360 with range 6 reaches 366 and
    // passes; with range 7 it comes to 367 and is reported.
    if (day && range && *day + *range > 366)
        c_.Problem(rel, field + ".paletteData.specialDayRange",
                   "runs past the end of the year (a window does not wrap)");
    return true;
}

// Compares both ways: each known label needs a colour, and each key in the file must be a known
// label. Absent labels are collected into a single problem, while unreadable colours get one each.
void PaletteCheck::CheckPaletteColors(const json& p, const std::string& rel,
                                      const std::string& field, const std::string& name) {
    auto colors = p.find("colors");
    if (colors == p.end() || !colors->is_object()) {
        c_.Problem(rel, field + ".colors",
                   colors == p.end() ? "is missing" : "must map every colour label to a colour");
        return;
    }
    std::vector<std::pair<std::string, SrgbColor>> parsed;
    std::vector<std::string> missing;
    for (const std::string& label : c_.labels) {
        auto c = colors->find(label);
        if (c == colors->end()) {
            missing.push_back(label);
            continue;
        }
        std::optional<SrgbColor> color =
            c->is_string() ? ParseHexColor(c->get<std::string>()) : std::nullopt;
        if (!color)
            c_.Problem(rel, field + ".colors." + label, "must be a colour #RRGGBB or #RRGGBBAA");
        else
            parsed.emplace_back(label, *color);
    }
    if (!missing.empty()) {
        std::string list;
        for (const std::string& label : missing) list += (list.empty() ? "" : ", ") + label;
        c_.Problem(rel, field + ".colors", "gives no colour to " + list);
    }
    for (const auto& [label, value] : colors->items())
        if (std::find(c_.labels.begin(), c_.labels.end(), label) == c_.labels.end())
            c_.Problem(rel, field + ".colors." + label, "is no colour label of the label list");
    // Only known labels with a readable colour are in parsed, so a label reported above is left
    // out of the contrast checks.
    CheckContrast(parsed, rel, field, name);
    CheckTextContrast(parsed, rel, field);
}

void PaletteCheck::CheckTextContrast(const std::vector<std::pair<std::string, SrgbColor>>& colors,
                                     const std::string& rel, const std::string& field) {
    for (const auto& [label, c] : colors) {
        if (std::find(std::begin(kTextBackgrounds), std::end(kTextBackgrounds), label) ==
            std::end(kTextBackgrounds))
            continue;
        // Alpha is fixed at 1, so a background given as #RRGGBBAA is measured as if it were
        // opaque.
        engine::Color background(static_cast<float>(c.r), static_cast<float>(c.g),
                                 static_cast<float>(c.b), 1);
        // The ratio is taken with the text colour that ReadableTextColor picks from the two for
        // this background, so a palette is not judged by the other one.
        float ratio =
            ContrastRatio(background, ReadableTextColor(background, kInkText, kLightText));
        if (ratio >= kLeastTextContrast) continue;
        char figures[96];
        std::snprintf(figures, sizeof figures, "texts on it read at %.1f:1; they need %.1f:1",
                      static_cast<double>(ratio), static_cast<double>(kLeastTextContrast));
        c_.Problem(rel, field + ".colors." + label, figures);
    }
}

void PaletteCheck::CheckContrast(const std::vector<std::pair<std::string, SrgbColor>>& colors,
                                 const std::string& rel, const std::string& field,
                                 const std::string& name) {
    std::vector<PairContrast> pairs = MeasureBoardContrast(colors);
    // With no pair measured the 1e9 starting values below would end up in the report as figures.
    if (pairs.empty()) return;
    PaletteContrastFigure figure{name, 1e9, "", 1e9, ""};
    for (const PairContrast& c : pairs) {
        std::string pair = std::string(c.pair->first) + "/" + c.pair->second;
        // The two minima are tracked apart, so they may come from different pairs. On a tie the
        // earlier pair stays.
        if (c.normal < figure.normal) figure.normal = c.normal, figure.normalPair = pair;
        if (c.deuteranopia < figure.deuteranopia)
            figure.deuteranopia = c.deuteranopia, figure.deuteranopiaPair = pair;
        // The worse of the two views decides. A pair that differs by 30 normally but by 12 under
        // deuteranopia fails a minimum of 20; exactly 20 would pass.
        double low = std::min(c.normal, c.deuteranopia);
        if (low >= c.pair->minimum) continue;
        char figures[96];
        std::snprintf(figures, sizeof figures, "differ by %.1f (%.1f under deuteranopia)", c.normal,
                      c.deuteranopia);
        c_.Problem(rel, field + ".colors",
                   std::string(c.pair->first) + " and " + c.pair->second + " " + figures +
                       "; the board needs at least " +
                       std::to_string(static_cast<int>(c.pair->minimum)));
    }
    // Recorded for palettes with failing pairs as well, so the report shows their figures beside
    // the problems.
    c_.report.contrast.push_back(figure);
}

}  // namespace tandem
