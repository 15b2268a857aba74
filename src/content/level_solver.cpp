/*
 * Finds a shortest winning move list by breadth-first search over the positions of both pawns, the
 * doors and the fragile cells. The constructor splits the board into a fixed base grid and the
 * parts that change in play. Run takes states from a queue, Apply asks GridManager for the result
 * of a move, and a map from state key to parent both filters repeats and lets PathTo rebuild the
 * moves. The token functions translate between moves and their text.
 */
#include "content/level_solver.hpp"

#include <deque>
#include <unordered_map>

#include "board/grid_manager.hpp"

namespace tandem {
namespace {

struct MoveCall {
    MoveToken token;
    bool forward;
    int colorID;
    int anchorID;
};

// The grid-model call behind each request (blue turns with its direction flag inverted).
constexpr MoveCall kMoves[] = {
    {MoveToken::RedForward, true, GridManager::kRed, GridManager::kBlue},
    {MoveToken::RedBackward, false, GridManager::kRed, GridManager::kBlue},
    {MoveToken::BlueForward, false, GridManager::kBlue, GridManager::kRed},
    {MoveToken::BlueBackward, true, GridManager::kBlue, GridManager::kRed},
};

struct State {
    CellIndex red, blue;
    bool doorsOpen = false;
    std::vector<bool> broken;  // one flag per fragile cell, in board order

    // Packs the state into bytes: four coordinates, the door flag, then eight fragile flags to a
    // byte, so 10 fragile cells give 7 bytes. Coordinates stay distinct for sides up to 256. The
    // key is never empty, which lets an empty Parent key mark the start.
    std::string Key() const {
        std::string k;
        k.reserve(9 + broken.size() / 8);
        for (int v : {red.x, red.y, blue.x, blue.y}) k.push_back(static_cast<char>(v));
        k.push_back(doorsOpen ? 1 : 0);
        char bits = 0;
        for (size_t i = 0; i < broken.size(); ++i) {
            if (broken[i]) bits |= static_cast<char>(1 << (i % 8));
            if (i % 8 == 7 || i + 1 == broken.size()) {
                k.push_back(bits);
                bits = 0;
            }
        }
        return k;
    }
};

class Search {
  public:
    explicit Search(const LevelBoard& board) : board_(board) {
        base_ = Grid(board.rows, board.columns);
        for (int x = 0; x < board.rows; ++x) {
            for (int y = 0; y < board.columns; ++y) {
                CellRole role = board.role(x, y);
                int id = board.id(x, y);
                if (role == CellRole::RedPawn || role == CellRole::BluePawn) {
                    (role == CellRole::RedPawn ? start_.red : start_.blue) = {x, y};
                    id = GridManager::kGround;  // the start cell is ground once the pawn is off it
                }
                if (role == CellRole::Door) doors_.push_back({x, y});
                if (role == CellRole::Fragile) fragile_.push_back({x, y});
                base_.at(x, y) = id;
            }
        }
        start_.broken.assign(fragile_.size(), false);
    }

    Solution Run() {
        Solution result;
        std::unordered_map<std::string, Parent> seen;
        std::deque<State> queue;
        seen.emplace(start_.Key(), Parent{});
        queue.push_back(start_);
        while (!queue.empty()) {
            State s = std::move(queue.front());
            queue.pop_front();
            ++result.statesVisited;
            // States leave the queue in order of distance, so the first win found is a shortest
            // one.
            if (Won(s)) {
                result.solvable = true;
                result.moves = PathTo(s.Key(), seen);
                return result;
            }
            for (const MoveCall& call : kMoves) {
                std::optional<State> next = Apply(s, call);
                if (!next) continue;
                // Marking a state as seen when it is queued, not when it is taken out, keeps it
                // from being queued twice and preserves its first parent, which lies on a shortest
                // path.
                auto [it, fresh] = seen.emplace(next->Key(), Parent{s.Key(), call.token});
                if (fresh) queue.push_back(std::move(*next));
            }
        }
        return result;
    }

  private:
    struct Parent {
        std::string key;  // empty for the start
        MoveToken token = MoveToken::RedForward;
    };

    bool Won(const State& s) const {
        return board_.role(s.red.x, s.red.y) == CellRole::RedGoal &&
               board_.role(s.blue.x, s.blue.y) == CellRole::BlueGoal;
    }

    // Lays the state over a fresh copy of the base grid, so no cell from an earlier call remains.
    // Pawns are written last, because one may stand in an open doorway that the door loop has just
    // set to ground. Returns none when the move is refused.
    std::optional<State> Apply(const State& s, const MoveCall& call) {
        gm_.grid = base_;
        if (s.doorsOpen)
            for (CellIndex d : doors_) gm_.grid.at(d.x, d.y) = GridManager::kGround;
        for (size_t i = 0; i < fragile_.size(); ++i)
            if (s.broken[i]) gm_.grid.at(fragile_[i].x, fragile_[i].y) = GridManager::kHole;
        gm_.grid.at(s.red.x, s.red.y) = GridManager::kRed;
        gm_.grid.at(s.blue.x, s.blue.y) = GridManager::kBlue;

        CellIndex from = call.colorID == GridManager::kRed ? s.red : s.blue;
        CellIndex to = gm_.MoveBoxOnGrid(call.forward, call.colorID, call.anchorID);
        if (to.IsNone()) return std::nullopt;

        State next = s;
        (call.colorID == GridManager::kRed ? next.red : next.blue) = to;
        // Nothing sets doorsOpen back, so doors stay open for the rest of the path.
        if (board_.role(to.x, to.y) == CellRole::Switch) next.doorsOpen = true;
        // The cell breaks behind the pawn that left it; a refused move has already returned above
        // and breaks nothing.
        for (size_t i = 0; i < fragile_.size(); ++i)
            if (fragile_[i] == from) next.broken[i] = true;
        return next;
    }

    // Walks from the winning key back to the start, so moves R+ then B- are gathered as B-, R+ and
    // reversed at the end.
    std::vector<MoveToken> PathTo(std::string key,
                                  const std::unordered_map<std::string, Parent>& seen) const {
        std::vector<MoveToken> path;
        for (;;) {
            const Parent& p = seen.at(key);
            if (p.key.empty()) break;
            path.push_back(p.token);
            key = p.key;
        }
        return {path.rbegin(), path.rend()};
    }

    // Held by reference, so the board must outlive the Search.
    const LevelBoard& board_;
    Grid base_;
    State start_;
    std::vector<CellIndex> doors_;
    std::vector<CellIndex> fragile_;
    GridManager gm_;
};

}  // namespace

const char* TokenText(MoveToken token) {
    switch (token) {
        case MoveToken::RedForward:
            return "R+";
        case MoveToken::RedBackward:
            return "R-";
        case MoveToken::BlueForward:
            return "B+";
        default:
            return "B-";
    }
}

std::optional<MoveToken> ParseToken(const std::string& text) {
    for (MoveToken t : {MoveToken::RedForward, MoveToken::RedBackward, MoveToken::BlueForward,
                        MoveToken::BlueBackward})
        if (text == TokenText(t)) return t;
    return std::nullopt;
}

Solution SolveLevel(const LevelBoard& board) {
    return Search(board).Run();
}

}  // namespace tandem
