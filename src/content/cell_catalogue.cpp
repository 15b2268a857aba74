/*
 * Turns the JSON list of cell types into a checked catalogue, or into one error text that names
 * the file. Loading reads the file, parsing makes the JSON document, and reading checks it entry
 * by entry; each stage hands its result to the next, and callers may enter at any of the three.
 * The first problem found ends the work, so a catalogue that is returned has passed every check.
 * Lookups then search the list from its start, which makes the order of entries count where
 * several share a role.
 */
#include "content/cell_catalogue.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "content/json_file.hpp"
#include "engine/file_reader.hpp"
#include "engine/printable_text.hpp"

namespace tandem {
namespace {

using nlohmann::json;

struct RoleWord {
    CellRole role;
    const char* name;
};
// Read in both directions, by RoleName and by CellRoleFromName. A role without a row here cannot
// be named in the file and is printed as "?".
constexpr RoleWord kRoles[] = {
    {CellRole::Hole, "hole"},        {CellRole::Ground, "ground"},
    {CellRole::RedPawn, "red_pawn"}, {CellRole::BluePawn, "blue_pawn"},
    {CellRole::RedGoal, "red_goal"}, {CellRole::BlueGoal, "blue_goal"},
    {CellRole::Door, "door"},        {CellRole::Switch, "switch"},
    {CellRole::Fragile, "fragile"},  {CellRole::Wall, "wall"},
};

// A whole number from `lo` to `hi`, read without wrapping (2^40 is not 0).
std::optional<long long> WholeIn(const json& v, long long lo, long long hi) {
    // The JSON library keeps integers parsed without a minus sign as unsigned, so they are
    // compared as unsigned before any cast: 300 against a `hi` of 255 is refused here. `hi` must
    // not be negative, or its cast would become a huge limit.
    if (v.is_number_unsigned()) {
        auto n = v.get<unsigned long long>();
        if (n > static_cast<unsigned long long>(hi) || static_cast<long long>(n) < lo)
            return std::nullopt;
        return static_cast<long long>(n);
    }
    // Negative integers come this way. Fractions, and numbers written like 1.0, are not integers
    // to the library and are refused, as are strings and booleans.
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
        return std::nullopt;
    return v.get<long long>();
}

// The grid ids a cell may have: the board's matrix holds 32-bit ids, and the rules give no
// meaning to negative ones.
constexpr long long kMaxGridId = INT32_MAX;

// Reads one entry; returns an error text ("entry N (name): field ...") or "".
std::string ReadEntry(const json& j, size_t index, CellSpec& out) {
    // Grows from "entry 3" to "entry 3 (name)" once the name is known, so later errors carry both.
    // On an error `out` may be half filled; the caller drops it.
    std::string where = "entry " + std::to_string(index);
    if (!j.is_object()) return where + " is not an object";
    // Gives null for an absent key, which lets required fields report it and optional ones keep
    // the default from CellSpec.
    auto field = [&](const char* key) -> const json* {
        auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    };
    auto missing = [&](const char* key) {
        return where + ": field " + engine::QuotedText(key) + " is missing";
    };
    const json* name = field("name");
    if (!name) return missing("name");
    if (!name->is_string()) return where + ": field \"name\" must be a string";
    out.name = name->get<std::string>();
    where += " (" + engine::PrintableText(out.name) + ")";

    const json* rgba = field("rgba");
    if (!rgba) return missing("rgba");
    if (!rgba->is_array() || rgba->size() != 4)
        return where + ": field \"rgba\" must be a list of four numbers 0-255";
    // The size is checked first, so the four indexes exist. Each number fits a byte before it is
    // narrowed; 256 is an error, not 0.
    for (size_t c = 0; c < 4; ++c) {
        std::optional<long long> v = WholeIn((*rgba)[c], 0, 255);
        if (!v) return where + ": field \"rgba\" must be a list of four numbers 0-255";
        out.rgba[c] = static_cast<uint8_t>(*v);
    }
    const json* gridID = field("gridID");
    if (!gridID) return missing("gridID");
    std::optional<long long> id = WholeIn(*gridID, 0, kMaxGridId);
    if (!id)
        return where + ": field \"gridID\" must be a whole number from 0 to " +
               std::to_string(kMaxGridId);
    out.gridID = static_cast<int>(*id);
    // Optional from here, apart from the role: an absent field keeps its default, but one that is
    // present with the wrong type is an error.
    if (const json* y = field("yLevel")) {
        std::optional<long long> v = WholeIn(*y, INT32_MIN, INT32_MAX);
        if (!v) return where + ": field \"yLevel\" must be a whole number";
        out.yLevel = static_cast<int>(*v);
    }
    if (const json* g = field("withGround")) {
        if (!g->is_boolean()) return where + ": field \"withGround\" must be true or false";
        out.withGround = g->get<bool>();
    }
    if (const json* b = field("builtIn")) {
        if (!b->is_boolean()) return where + ": field \"builtIn\" must be true or false";
        out.builtIn = b->get<bool>();
    }
    const json* role = field("role");
    if (!role) return missing("role");
    if (!role->is_string()) return where + ": field \"role\" must be a string";
    auto r = CellRoleFromName(role->get<std::string>());
    if (!r)
        return where + ": field \"role\" names no known role \"" +
               engine::PrintableText(role->get<std::string>()) + "\"";
    out.role = *r;
    if (const json* s = field("symbol")) {
        // The size counts bytes, so a letter that takes two bytes in UTF-8 is refused and the
        // symbol always fits a char.
        if (!s->is_string() || s->get<std::string>().size() != 1)
            return where + ": field \"symbol\" must be one character";
        out.symbol = s->get<std::string>()[0];
    }
    // Unlike the other optional fields, a value that is not a string is passed over without an
    // error.
    if (const json* a = field("about"); a && a->is_string()) out.about = a->get<std::string>();
    return "";
}

}  // namespace

const char* RoleName(CellRole role) {
    for (const auto& r : kRoles)
        if (role == r.role) return r.name;
    return "?";
}

std::optional<CellRole> CellRoleFromName(const std::string& name) {
    for (const auto& r : kRoles)
        if (name == r.name) return r.role;
    return std::nullopt;
}

// All four channels must match, alpha included. The pointer leads into `cells` and holds only
// while that list is unchanged.
const CellSpec* CellCatalogue::Find(const std::array<uint8_t, 4>& rgba) const {
    for (const auto& c : cells)
        if (c.rgba == rgba) return &c;
    return nullptr;
}

// Several types may share a role, since only names and colours have to be unique; the first in the
// list is returned.
const CellSpec* CellCatalogue::FindRole(CellRole role) const {
    for (const auto& c : cells)
        if (c.role == role) return &c;
    return nullptr;
}

// A syntax error comes back as ParseJson worded it; the path is passed along for the messages of
// both stages.
CatalogueLoad ParseCellCatalogue(const std::string& text, const std::string& path) {
    JsonRead read = ParseJson(text, path);
    if (!read.json) return {std::nullopt, read.error};
    return ReadCellCatalogue(*read.json, path);
}

CatalogueLoad ReadCellCatalogue(const json& doc, const std::string& path) {
    auto fail = [&](const std::string& problem) {
        return CatalogueLoad{std::nullopt, engine::PrintablePath(path) + ": " + problem};
    };
    if (!doc.is_object()) return fail("must hold one JSON object");
    auto cells = doc.find("cells");
    if (cells == doc.end()) return fail("field \"cells\" is missing");
    if (!cells->is_array()) return fail("field \"cells\" must be a list");
    CellCatalogue catalogue;
    std::set<std::string> names;
    std::set<std::array<uint8_t, 4>> colours;
    for (size_t i = 0; i < cells->size(); ++i) {
        CellSpec spec;
        if (std::string e = ReadEntry((*cells)[i], i, spec); !e.empty()) return fail(e);
        // The set refuses a name it already holds, and `second` is then false. The name must be
        // copied into the set before the entry is moved into the catalogue below.
        if (!names.insert(spec.name).second)
            return fail("entry " + std::to_string(i) + ": name \"" +
                        engine::PrintableText(spec.name) + "\" is used twice");
        // Find returns the first match, so a second type with the same colour could never be
        // picked by its colour.
        if (!colours.insert(spec.rgba).second)
            return fail("entry " + std::to_string(i) + " (" + engine::PrintableText(spec.name) +
                        "): its rgba colour is already used by another cell type");
        catalogue.cells.push_back(std::move(spec));
    }
    // Every level needs its two pawns and their goals: without a type for one, no level can be
    // read, which is one problem here rather than one per level.
    for (CellRole needed :
         {CellRole::RedPawn, CellRole::BluePawn, CellRole::RedGoal, CellRole::BlueGoal})
        if (!catalogue.FindRole(needed))
            return fail(std::string("field \"cells\" has no cell of role \"") + RoleName(needed) +
                        "\" (every level needs one)");
    return {std::move(catalogue), ""};
}

CatalogueLoad LoadCellCatalogue(const std::string& path) {
    // The size limit goes to the reader along with the path, so it applies before any JSON is
    // parsed.
    engine::FileRead file =
        engine::ReadCheckedFile(path, {"a content file", kMaxJsonFileBytes, "", ""});
    if (!file.bytes) return {std::nullopt, file.error};
    return ParseCellCatalogue(*file.bytes, path);
}

}  // namespace tandem
