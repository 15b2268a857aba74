#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/board_state.hpp"

namespace tandem {

// A board drawn with the symbols of content/cells.json: '_' hole, '.' ground, 'R' and 'B' the
// pawns, 'r' and 'b' their goals, 'D' door, 'S' switch, 'F' fragile ground, 'W' wall.
inline BoardState Draw(const std::vector<std::string>& rows) {
    static const std::map<char, std::pair<int, CellRole>> kSymbols = {
        {'_', {0, CellRole::Hole}},    {'.', {1, CellRole::Ground}},
        {'R', {8, CellRole::RedPawn}}, {'B', {9, CellRole::BluePawn}},
        {'r', {1, CellRole::RedGoal}}, {'b', {1, CellRole::BlueGoal}},
        {'D', {5, CellRole::Door}},    {'S', {1, CellRole::Switch}},
        {'F', {1, CellRole::Fragile}}, {'W', {4, CellRole::Wall}},
    };
    std::vector<int> ids;
    std::vector<CellRole> roles;
    for (const auto& row : rows) {
        for (char c : row) {
            ids.push_back(kSymbols.at(c).first);
            roles.push_back(kSymbols.at(c).second);
        }
    }
    return BoardState::FromCells(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()),
                                 ids, roles);
}

}  // namespace tandem
