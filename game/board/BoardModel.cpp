#include "game/board/BoardModel.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int32_t kSentPriority = 10;
constexpr int32_t kMovedPriority = 3;
// Neighbour offsets as (road, row), in search order: left, right, below, above.
constexpr BoardCell offsetPosList[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

// Where a block of `priority` stands among the merge candidates (10 first, then 3, 2 and 1), or
// -1 when it is none.
int CandidateRank(int32_t priority) {
  switch (priority) {
    case kSentPriority:
      return 0;
    case kMovedPriority:
      return 1;
    case 2:
      return 2;
    case 1:
      return 3;
    default:
      return -1;
  }
}

BoardHappening Happening(BoardHappening::Kind kind, const BoardBlock& block) {
  BoardHappening h;
  h.kind = kind;
  h.block = block.id;
  h.value = block.numberCnt;
  return h;
}

}  // namespace

static_assert(RoadCells::kCapacity == BoardModel::kRowCount);

BoardModel::BoardModel(float sendMoveTime, float mergeMoveTime)
    : sendMoveTime_(sendMoveTime), mergeMoveTime_(mergeMoveTime) {}

std::optional<BoardBlock>& BoardModel::Entry(BoardCell cell) {
  return roads_[static_cast<size_t>(cell.road)][static_cast<size_t>(cell.row)];
}

BoardBlock& BoardModel::Lift(BoardCell cell) {
  std::optional<BoardBlock>& entry = Entry(cell);
  BoardBlock& lifted = leaving_.emplace_back(*entry);
  entry.reset();
  lifted.isMoving = true;
  return lifted;
}

std::optional<BoardCell> BoardModel::CellOf(uint32_t id) const {
  for (int32_t road = 0; road < kRoadCount; ++road) {
    const auto& list = roads_[static_cast<size_t>(road)];
    for (size_t row = 0; row < list.size(); ++row) {
      if (list[row] && list[row]->id == id) return BoardCell{road, static_cast<int32_t>(row)};
    }
  }
  return std::nullopt;
}

// A block is on the grid or leaving it, never both: the few leaving blocks are looked at first.
const BoardBlock* BoardModel::Find(uint32_t id) const {
  for (const BoardBlock& block : leaving_) {
    if (block.id == id) return &block;
  }
  if (const auto cell = CellOf(id)) return At(*cell);
  return nullptr;
}

BoardBlock* BoardModel::Find(uint32_t id) {
  return const_cast<BoardBlock*>(static_cast<const BoardModel&>(*this).Find(id));
}

std::vector<std::vector<float>> BoardModel::Snapshot() const {
  std::vector<std::vector<float>> snapshot;
  for (const auto& road : roads_) {
    std::vector<float>& values = snapshot.emplace_back();
    for (const auto& entry : road) {
      if (entry) values.push_back(entry->numberCnt * entry->pendingRate);
    }
    if (values.empty()) values.push_back(0);
  }
  return snapshot;
}

BoardModel::Tally BoardModel::Totals() const {
  Tally tally;
  for (const auto& road : roads_) {
    for (const auto& entry : road) {
      if (!entry) continue;
      ++tally.blocks;
      tally.score += entry->numberCnt;
      tally.highest = std::max(tally.highest, entry->numberCnt);
    }
  }
  return tally;
}

bool BoardModel::Moving() const {
  if (!leaving_.empty()) return true;
  for (const auto& road : roads_) {
    for (const auto& entry : road) {
      if (entry && entry->isMoving) return true;
    }
  }
  return false;
}

bool BoardModel::IsMoving(uint32_t id) const {
  const BoardBlock* block = Find(id);
  return block && block->isMoving;
}

// The cheap tests first: most boards have a road with room, and the test runs at every count.
bool BoardModel::IsGameOver(float current) const {
  for (const auto& road : roads_) {
    if (!road.full()) return false;
  }
  if (Settling()) return false;
  for (const auto& road : roads_) {
    for (const auto& entry : road) {
      if (!entry) return false;
    }
    if (road.back()->numberCnt == current) return false;
  }
  return true;
}

bool BoardModel::SendOnlyLands(int32_t road, float value) const {
  if (road < 0 || road >= kRoadCount || Settling()) return false;
  const RoadCells& list = Road(road);
  if (list.full()) return false;
  BoardCell found[4];
  if (NeighboursOf({road, static_cast<int32_t>(list.size())}, value, found) > 0) return false;
  // Once the blocks have aged, the pass looks at those now above priority 1; the new block
  // changes none of their neighbours.
  for (int32_t r = 0; r < kRoadCount; ++r) {
    const RoadCells& cells = Road(r);
    for (size_t row = 0; row < cells.size(); ++row) {
      const auto& entry = cells[row];
      if (entry && entry->mergePriority >= 2 &&
          MergeNeighbours({r, static_cast<int32_t>(row)}, found) > 0) {
        return false;
      }
    }
  }
  return true;
}

// Every block already on the board ages: above 2 becomes 2, 2 becomes 1, the rest 0.
void BoardModel::AgePriorities() {
  auto age = [](BoardBlock& block) {
    block.mergePriority = block.mergePriority > 2 ? 2 : block.mergePriority == 2 ? 1 : 0;
  };
  for (auto& road : roads_) {
    for (auto& entry : road) {
      if (entry) age(*entry);
    }
  }
  for (BoardBlock& block : leaving_) age(block);
}

void BoardModel::Arrange(DueKind kind, double at, uint32_t block, uint32_t move, int32_t rate) {
  dues_.push_back({at, nextOrder_++, kind, block, move, rate});
}

void BoardModel::Move(BoardBlock& block, int32_t priority, DueKind end, double now, float seconds) {
  block.isMoving = true;
  block.mergePriority = priority;
  ++block.move;
  Arrange(end, now + static_cast<double>(seconds), block.id, block.move);
}

bool BoardModel::SendBlock(int32_t road, float value, double now, BoardHappenings& out) {
  if (Moving() || road < 0 || road >= kRoadCount) return false;
  auto& list = roads_[static_cast<size_t>(road)];
  if (!list.full()) {
    Move(Place(road, value, true, out), kSentPriority, DueKind::Landing, now, sendMoveTime_);
    return true;
  }
  std::optional<BoardBlock>& lowest = list.back();
  if (!lowest || lowest->numberCnt != value) return false;
  lowest->numberCnt *= 2;
  lowest->mergePriority = kSentPriority;
  out.push_back(Happening(BoardHappening::Kind::Doubled, *lowest));
  CheckAllBlock(now, out);
  return true;
}

void BoardModel::SendOneBlock(int32_t road, float value, BoardHappenings& out) {
  if (road >= 0 && road < kRoadCount && !roads_[static_cast<size_t>(road)].full()) {
    Place(road, value, false, out);
  }
}

// The blocks already on the board age, then the new one takes the next row of `road`.
BoardBlock& BoardModel::Place(int32_t road, float value, bool flying, BoardHappenings& out) {
  AgePriorities();
  auto& list = roads_[static_cast<size_t>(road)];
  BoardBlock block;
  block.id = nextId_++;
  block.numberCnt = value;
  list.push_back(block);
  BoardHappening placed = Happening(BoardHappening::Kind::Placed, block);
  placed.cell = {road, static_cast<int32_t>(list.size()) - 1};
  placed.flying = flying;
  out.push_back(placed);
  return *list.back();
}

void BoardModel::SettleRestored(double now, BoardHappenings& out) {
  for (int32_t road = 0; road < kRoadCount; ++road) {
    const auto rows = static_cast<int32_t>(roads_[static_cast<size_t>(road)].size());
    for (int32_t row = 0; row < rows; ++row) {
      BoardBlock* block = At({road, row});
      if (block && !EqualNeighbours({road, row}).empty()) block->mergePriority = kMovedPriority;
    }
  }
  CheckAllBlock(now, out);
}

std::vector<BoardCell> BoardModel::EqualNeighbours(BoardCell cell) const {
  BoardCell found[4];
  return {found, found + MergeNeighbours(cell, found)};
}

int BoardModel::MergeNeighbours(BoardCell cell, BoardCell (&found)[4]) const {
  const BoardBlock* self = At(cell);
  return self ? NeighboursOf(cell, self->numberCnt, found) : 0;
}

int BoardModel::NeighboursOf(BoardCell cell, float value, BoardCell (&found)[4]) const {
  int n = 0;
  for (const BoardCell& offset : offsetPosList) {
    const BoardCell next{cell.road + offset.road, cell.row + offset.row};
    if (next.row >= kRowCount) continue;
    const BoardBlock* other = At(next);
    if (other && !other->isMoving && other->numberCnt == value) found[n++] = next;
  }
  return n;
}

// Every block of priority 10 heads the candidates, in walk order (besides a sent block there is
// one only when a full road's lowest block doubled); then those of priority 3, 2 and 1. Those
// with more neighbours to absorb act first; a candidate absorbed earlier in the pass is gone.
void BoardModel::CheckAllBlock(double now, BoardHappenings& out) {
  // The candidates on the stack, in walk order, then placed by their neighbours to absorb (most
  // first) and their priority, each keeping its walk order among equals: a pass runs often, so
  // the list is left uninitialised.
  struct Candidate {
    int32_t road, row;
    uint32_t id;
    int rank;
    int32_t count;
    bool Before(const Candidate& o) const {
      return count != o.count ? count > o.count : rank < o.rank;
    }
  };
  Candidate candidates[kRoadCount * kRowCount];
  int n = 0;
  BoardCell ignored[4];
  for (int32_t road = 0; road < kRoadCount; ++road) {
    RoadCells& list = roads_[static_cast<size_t>(road)];
    const auto rows = static_cast<int32_t>(list.size());
    for (int32_t row = 0; row < rows; ++row) {
      std::optional<BoardBlock>& block = list[static_cast<size_t>(row)];
      const int rank = block ? CandidateRank(block->mergePriority) : -1;
      if (rank < 0) continue;
      block->canMegreCnt = MergeNeighbours({road, row}, ignored);
      const Candidate c{road, row, block->id, rank, block->canMegreCnt};
      int at = n++;
      for (; at > 0 && c.Before(candidates[at - 1]); --at) candidates[at] = candidates[at - 1];
      candidates[at] = c;
    }
  }
  bool merged = false;
  for (int i = 0; i < n; ++i) {
    const BoardCell cell{candidates[i].road, candidates[i].row};
    const BoardBlock* block = At(cell);
    if (block && block->id == candidates[i].id && !block->isMoving && CheckBlock(cell, now, out)) {
      merged = true;
    }
  }
  Count(out);
  BoardHappening ended;
  ended.kind = BoardHappening::Kind::PassEnded;
  ended.merged = merged;
  out.push_back(ended);
  if (merged) CheckAutoMoveAndAllBlock(now);
}

bool BoardModel::CheckBlock(BoardCell cell, double now, BoardHappenings& out) {
  BoardCell list[4];
  const int count = MergeNeighbours(cell, list);
  if (count == 0) return false;
  BoardBlock& absorber = *At(cell);
  for (int i = 0; i < count; ++i) {
    const BoardCell& taken = list[i];
    BoardBlock& gone = Lift(taken);
    ++gone.move;
    Arrange(DueKind::Arrival, now + static_cast<double>(mergeMoveTime_), gone.id, gone.move);
    BoardHappening absorbed = Happening(BoardHappening::Kind::Absorbed, gone);
    absorbed.other = absorber.id;
    absorbed.cell = taken;
    out.push_back(absorbed);
  }
  const int32_t rate = 1 << count;
  absorber.pendingRate *= static_cast<float>(rate);
  BoardHappening merged = Happening(BoardHappening::Kind::Merged, absorber);
  merged.cell = cell;
  merged.rate = rate;
  out.push_back(merged);
  Arrange(DueKind::ValueStep, now + static_cast<double>(mergeMoveTime_), absorber.id, 0, rate);
  return true;
}

void BoardModel::CheckAutoMoveAndAllBlock(double now) {
  Arrange(DueKind::GapStep, now + static_cast<double>(mergeMoveTime_));
}

// Each road closes its first gap: every block below it moves one row up, and the trailing
// entry goes; a gap at the end of a road is dropped without a move.
bool BoardModel::CheckAutoMove(double now, BoardHappenings& out) {
  bool shifted = false;
  for (int32_t road = 0; road < kRoadCount; ++road) {
    auto& list = roads_[static_cast<size_t>(road)];
    const auto gap = std::find_if(list.begin(), list.end(), [](const auto& e) { return !e; });
    if (gap == list.end()) continue;
    const auto gapRow = static_cast<int32_t>(gap - list.begin());
    const auto rows = static_cast<int32_t>(list.size());
    for (int32_t row = gapRow + 1; row < rows; ++row) AutoMoveOneItem(road, row, now, out);
    shifted = shifted || gapRow + 1 < rows;
    list.pop_back();
  }
  return shifted;
}

void BoardModel::AutoMoveOneItem(int32_t road, int32_t row, double now, BoardHappenings& out) {
  auto& list = roads_[static_cast<size_t>(road)];
  std::optional<BoardBlock>& from = list[static_cast<size_t>(row)];
  std::optional<BoardBlock>& to = list[static_cast<size_t>(row - 1)];
  to = from;
  from.reset();
  if (!to) return;
  Move(*to, kMovedPriority, DueKind::MoveEnd, now, mergeMoveTime_);
  BoardHappening shifted = Happening(BoardHappening::Kind::Shifted, *to);
  shifted.cell = {road, row - 1};
  out.push_back(shifted);
}

void BoardModel::Strike(uint32_t id, BoardHappenings& out) {
  const auto cell = CellOf(id);
  if (!cell) return;
  Lift(*cell);
  Count(out);
}

void BoardModel::DestroyOneBlock(uint32_t id, double now, BoardHappenings& out) {
  if (const auto cell = CellOf(id)) {
    Entry(*cell).reset();
  } else {
    const auto held = std::find_if(leaving_.begin(), leaving_.end(),
                                   [id](const BoardBlock& b) { return b.id == id; });
    if (held == leaving_.end()) return;
    leaving_.erase(held);
  }
  BoardHappening removed;
  removed.kind = BoardHappening::Kind::Removed;
  removed.block = id;
  removed.highest = Highest();
  out.push_back(removed);
  CheckAutoMoveAndAllBlock(now);
}

void BoardModel::DestroyOneBlockLater(uint32_t id, double now, float seconds) {
  Arrange(DueKind::Removal, now + static_cast<double>(seconds), id);
}

void BoardModel::Switch2Block(BoardCell a, BoardCell b, double now, BoardHappenings& out) {
  if (!At(a) || !At(b) || a == b) return;
  std::optional<BoardBlock>& entryA = Entry(a);
  std::optional<BoardBlock>& entryB = Entry(b);
  std::swap(entryA, entryB);
  Move(*entryB, kMovedPriority, DueKind::MoveEnd, now, mergeMoveTime_);
  Move(*entryA, kMovedPriority, DueKind::SwapEnd, now, mergeMoveTime_);
  BoardHappening swapped = Happening(BoardHappening::Kind::Swapped, *entryB);
  swapped.cell = b;
  swapped.other = entryA->id;
  out.push_back(swapped);
  Count(out);
}

std::vector<uint32_t> BoardModel::BlocksBelow(float value) const {
  std::vector<uint32_t> below;
  for (const auto& road : roads_) {
    for (const auto& entry : road) {
      if (entry && entry->numberCnt < value) below.push_back(entry->id);
    }
  }
  for (const BoardBlock& block : leaving_) {
    if (block.numberCnt < value) below.push_back(block.id);
  }
  return below;
}

void BoardModel::Hold(uint32_t id, bool held) {
  if (BoardBlock* block = Find(id)) block->isMoving = held;
}

void BoardModel::Clear() {
  roads_ = {};
  leaving_.clear();
  dues_.clear();
}

void BoardModel::Count(BoardHappenings& out) const {
  const Tally tally = Totals();
  BoardHappening counted;
  counted.kind = BoardHappening::Kind::Counted;
  counted.value = tally.score;
  counted.highest = tally.highest;
  out.push_back(counted);
}

std::optional<double> BoardModel::NextDue() const {
  std::optional<double> next;
  for (const Due& due : dues_) {
    if (!next || due.at < *next) next = due.at;
  }
  return next;
}

bool BoardModel::RunNext(double now, BoardHappenings& out) {
  auto pick = dues_.end();
  for (auto it = dues_.begin(); it != dues_.end(); ++it) {
    if (it->at > now) continue;
    if (pick == dues_.end() || (IsMoveEnd(it->kind) && !IsMoveEnd(pick->kind)) ||
        (IsMoveEnd(it->kind) == IsMoveEnd(pick->kind) && it->order < pick->order)) {
      pick = it;
    }
  }
  if (pick == dues_.end()) return false;
  const Due due = *pick;
  dues_.erase(pick);
  Run(due, now, out);
  return true;
}

void BoardModel::Settle(BoardHappenings& out) {
  while (const auto next = NextDue()) {
    while (RunNext(*next, out)) {
    }
  }
}

void BoardModel::Run(const Due& due, double now, BoardHappenings& out) {
  BoardBlock* block = IsMoveEnd(due.kind) ? Find(due.block) : nullptr;
  if (IsMoveEnd(due.kind)) {
    if (!block || block->move != due.move) return;  // the block left this move for another
    block->isMoving = false;
  }
  switch (due.kind) {
    case DueKind::Landing:
      CheckAllBlock(now, out);
      break;
    case DueKind::MoveEnd:
      break;
    case DueKind::SwapEnd:
      // The next step is arranged before the count: its game-over test must know the swapped
      // blocks may still merge.
      CheckAutoMoveAndAllBlock(now);
      Count(out);
      break;
    case DueKind::Arrival: {
      out.push_back(Happening(BoardHappening::Kind::Gone, *block));
      std::erase_if(leaving_, [&due](const BoardBlock& b) { return b.id == due.block; });
      break;
    }
    case DueKind::ValueStep:
      Count(out);
      if (const auto cell = CellOf(due.block)) {
        BoardBlock& grown = *At(*cell);
        grown.numberCnt *= static_cast<float>(due.rate);
        grown.pendingRate /= static_cast<float>(due.rate);
        out.push_back(Happening(BoardHappening::Kind::ValueStep, grown));
      }
      break;
    case DueKind::GapStep:
      if (CheckAutoMove(now, out)) {
        CheckAutoMoveAndAllBlock(now);
      } else {
        CheckAllBlock(now, out);
      }
      break;
    case DueKind::Removal:
      DestroyOneBlock(due.block, now, out);
      break;
  }
}
