#include "PathSolver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace connectlines::testing {

namespace {

constexpr int kFree = -1;
constexpr std::array<Cell, 4> kSteps = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

Cell Neighbour(Cell c, Cell step) { return {c.first + step.first, c.second + step.second}; }
bool Adjacent(Cell a, Cell b) { return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1; }

// Depth-first search that grows each colour's path from both of its nodes until the two halves meet,
// always at the open end with the fewest choices. Before each step it prunes states that can no longer
// be finished: a free cell with fewer than two ways in and out, a colour whose open ends are cut off
// from each other, free regions that the unfinished colours cannot share out between them. A free cell
// with only two ways, one of them an open end, is where that end has to step next.
class Search {
public:
    explicit Search(const ConnectLinesLevel& level) : n_(level.matrixSize), owner_(n_ * n_, kFree) {
        for (const ConnectLinesNode& node : level.nodes) {
            const Cell cell{node.row, node.column};
            const size_t p = std::find(colors_.begin(), colors_.end(), node.color) - colors_.begin();
            if (p == colors_.size()) {
                colors_.push_back(node.color);
                halves_.push_back({{{cell}, {}}});
            } else {
                halves_[p][1] = {cell};
            }
            owner_[Index(cell)] = static_cast<int>(p);
        }
        done_.assign(colors_.size(), false);
    }

    std::optional<Paths> Run() {
        if (!Step()) return std::nullopt;
        Paths paths;
        for (const auto& [fromStart, fromEnd] : halves_) {
            paths.push_back(fromStart);
            paths.back().insert(paths.back().end(), fromEnd.rbegin(), fromEnd.rend());
        }
        return paths;
    }

private:
    struct End {
        size_t color;
        int half;
    };

    int Index(Cell c) const { return c.first * n_ + c.second; }
    bool Inside(Cell c) const { return c.first >= 0 && c.first < n_ && c.second >= 0 && c.second < n_; }
    bool IsFree(Cell c) const { return Inside(c) && owner_[Index(c)] == kFree; }
    Cell Head(End e) const { return halves_[e.color][e.half].back(); }
    Cell OtherHead(End e) const { return halves_[e.color][1 - e.half].back(); }

    int FreeNeighbours(Cell c) const {
        int count = 0;
        for (Cell step : kSteps) count += IsFree(Neighbour(c, step));
        return count;
    }

    // Meeting the other half first, then the cells with the fewest free neighbours: they are the ones
    // that get cut off when left for later.
    std::vector<Cell> Moves(End e) const {
        std::vector<Cell> moves;
        for (Cell step : kSteps) {
            const Cell next = Neighbour(Head(e), step);
            if (IsFree(next) || next == OtherHead(e)) moves.push_back(next);
        }
        std::sort(moves.begin(), moves.end(), [&](Cell a, Cell b) {
            return std::pair{a != OtherHead(e), FreeNeighbours(a)} < std::pair{b != OtherHead(e), FreeNeighbours(b)};
        });
        return moves;
    }

    std::optional<End> OpenEndAt(Cell c) const {
        for (size_t p = 0; p < halves_.size(); ++p)
            for (int half = 0; half < 2; ++half)
                if (!done_[p] && Head({p, half}) == c) return End{p, half};
        return std::nullopt;
    }

    // False when the state can no longer be finished. Otherwise forced tells an open end that has to step
    // next to a free cell: one with only two ways in and out, one of them that end.
    bool CanStillFinish(std::optional<std::pair<End, Cell>>& forced) const {
        std::vector<int> region(n_ * n_, kFree);
        int regions = 0;
        for (int i = 0; i < n_ * n_; ++i) {
            const Cell cell{i / n_, i % n_};
            if (!IsFree(cell)) continue;
            int ways = 0;
            std::vector<End> endsNear;
            for (Cell step : kSteps) {
                const Cell next = Neighbour(cell, step);
                if (IsFree(next)) {
                    ++ways;
                } else if (const std::optional<End> end = Inside(next) ? OpenEndAt(next) : std::nullopt) {
                    ++ways;
                    endsNear.push_back(*end);
                }
            }
            if (ways < 2) return false;
            if (ways == 2 && !endsNear.empty()) {
                if (endsNear.size() == 2 && endsNear[0].color != endsNear[1].color) return false;
                forced = std::pair{endsNear[0], cell};
            }
            if (region[i] == kFree) Flood(cell, regions++, region);
        }
        // What is left of a colour's path runs inside one region, or nowhere when its open ends touch.
        // On a chessboard the path's cells alternate, so that rest holds one more cell of the colour
        // opposite its ends when both ends share a colour, else as many of each. Each region needs at
        // least one colour, and the colours through it must make up its own imbalance.
        std::vector<std::vector<int>> regionsFor;
        std::vector<int> imbalanceOf;
        for (size_t p = 0; p < halves_.size(); ++p) {
            if (done_[p]) continue;
            const Cell start = Head({p, 0});
            const Cell end = Head({p, 1});
            const std::vector<int> nearStart = RegionsNear(start, region);
            const std::vector<int> nearEnd = RegionsNear(end, region);
            std::vector<int> candidates;
            if (Adjacent(start, end)) candidates.push_back(kFree);
            for (int r : nearStart)
                if (std::find(nearEnd.begin(), nearEnd.end(), r) != nearEnd.end() &&
                    std::find(candidates.begin(), candidates.end(), r) == candidates.end())
                    candidates.push_back(r);
            if (candidates.empty()) return false;
            regionsFor.push_back(std::move(candidates));
            imbalanceOf.push_back(IsBlack(start) != IsBlack(end) ? 0 : IsBlack(start) ? -1 : 1);
        }
        std::vector<int> imbalanceLeft(regions, 0);
        std::vector<int> colorsIn(regions, 0);
        for (int i = 0; i < n_ * n_; ++i)
            if (region[i] != kFree) imbalanceLeft[region[i]] += IsBlack({i / n_, i % n_}) ? 1 : -1;
        return CanShareOut(0, regionsFor, imbalanceOf, imbalanceLeft, colorsIn);
    }

    static bool IsBlack(Cell c) { return (c.first + c.second) % 2 == 0; }

    // Tries every way of sending the unfinished colours (from index k on) through the regions.
    static bool CanShareOut(size_t k, const std::vector<std::vector<int>>& regionsFor,
                            const std::vector<int>& imbalanceOf, std::vector<int>& imbalanceLeft,
                            std::vector<int>& colorsIn) {
        if (k == regionsFor.size()) {
            for (size_t r = 0; r < colorsIn.size(); ++r)
                if (colorsIn[r] == 0 || imbalanceLeft[r] != 0) return false;
            return true;
        }
        for (int r : regionsFor[k]) {
            if (r == kFree) {
                if (CanShareOut(k + 1, regionsFor, imbalanceOf, imbalanceLeft, colorsIn)) return true;
                continue;
            }
            imbalanceLeft[r] -= imbalanceOf[k];
            ++colorsIn[r];
            const bool fits = CanShareOut(k + 1, regionsFor, imbalanceOf, imbalanceLeft, colorsIn);
            --colorsIn[r];
            imbalanceLeft[r] += imbalanceOf[k];
            if (fits) return true;
        }
        return false;
    }

    void Flood(Cell start, int label, std::vector<int>& region) const {
        std::vector<Cell> todo{start};
        region[Index(start)] = label;
        while (!todo.empty()) {
            const Cell cell = todo.back();
            todo.pop_back();
            for (Cell step : kSteps) {
                const Cell next = Neighbour(cell, step);
                if (IsFree(next) && region[Index(next)] == kFree) {
                    region[Index(next)] = label;
                    todo.push_back(next);
                }
            }
        }
    }

    std::vector<int> RegionsNear(Cell c, const std::vector<int>& region) const {
        std::vector<int> near;
        for (Cell step : kSteps)
            if (IsFree(Neighbour(c, step))) near.push_back(region[Index(Neighbour(c, step))]);
        return near;
    }

    bool Step() {
        if (std::all_of(done_.begin(), done_.end(), [](bool d) { return d; }))
            return std::find(owner_.begin(), owner_.end(), kFree) == owner_.end();
        std::optional<std::pair<End, Cell>> forced;
        if (!CanStillFinish(forced)) return false;

        std::optional<End> chosen;
        std::vector<Cell> choices;
        if (forced) {
            chosen = forced->first;
            choices = {forced->second};
        }
        for (size_t p = 0; p < halves_.size() && !forced; ++p) {
            if (done_[p]) continue;
            for (int half = 0; half < 2; ++half) {
                std::vector<Cell> moves = Moves({p, half});
                if (!chosen || moves.size() < choices.size()) {
                    chosen = End{p, half};
                    choices = std::move(moves);
                }
            }
        }
        std::vector<Cell>& half = halves_[chosen->color][chosen->half];
        for (Cell next : choices) {
            const bool meets = next == OtherHead(*chosen);
            if (meets) {
                done_[chosen->color] = true;
            } else {
                owner_[Index(next)] = static_cast<int>(chosen->color);
                half.push_back(next);
            }
            if (Step()) return true;
            if (meets) {
                done_[chosen->color] = false;
            } else {
                half.pop_back();
                owner_[Index(next)] = kFree;
            }
        }
        return false;
    }

    int n_;
    std::vector<int> owner_;
    std::vector<std::string> colors_;
    // Per colour, the cells grown from its first node and from its second node, each ending at its open end.
    std::vector<std::array<std::vector<Cell>, 2>> halves_;
    std::vector<bool> done_;
};

}  // namespace

std::optional<Paths> SolveCoveringAllCells(const ConnectLinesLevel& level) { return Search(level).Run(); }

}  // namespace connectlines::testing
