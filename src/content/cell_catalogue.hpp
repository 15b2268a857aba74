#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "board/cell_role.hpp"

namespace tandem {

// One entry of content/cells.json.
struct CellSpec {
    std::string name;
    char symbol = '?';
    std::array<uint8_t, 4> rgba{};
    int gridID = 1;
    int yLevel = 0;
    bool withGround = false;
    bool builtIn = false;  // black hole and white ground are read by the board builder itself
    CellRole role = CellRole::Ground;
    std::string about;
};

// The cell types a level image may use, in the order the board builder compares them.
struct CellCatalogue {
    std::vector<CellSpec> cells;

    // The type whose colour is exactly `rgba`, if any (the first in list order).
    const CellSpec* Find(const std::array<uint8_t, 4>& rgba) const;
    const CellSpec* FindRole(CellRole role) const;
};

struct CatalogueLoad {
    std::optional<CellCatalogue> catalogue;
    std::string error;  // "FILE: problem" when catalogue is empty
};

// Reads a cells.json file. Errors name the file, the entry and the field.
CatalogueLoad LoadCellCatalogue(const std::string& path);
CatalogueLoad ParseCellCatalogue(const std::string& json, const std::string& path);
// The same from the file's parsed document.
CatalogueLoad ReadCellCatalogue(const nlohmann::json& doc, const std::string& path);

std::optional<CellRole> CellRoleFromName(const std::string& name);
// The name cells.json gives `role`: "red_pawn".
const char* RoleName(CellRole role);

}  // namespace tandem
