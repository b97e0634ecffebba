#include "game/board/BoardModel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t kSentPriority = 10;
constexpr int32_t kMovedPriority = 3;
// Neighbours as steps between cell bits, in search order: left, right, below, above.
constexpr int kNeighbourSteps[] = {-8, 8, 1, -1};
// A float holds every whole number up to this one, so it sums such numbers exactly.
constexpr double kExactSum = 16777216.0;
// Every cell of a full board, as mask bits.
constexpr uint64_t kFullBoard = 0x7F7F7F7F7Full;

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

// A priority one placement later: above 2 becomes 2, 2 becomes 1, the rest 0.
int32_t Aged(int32_t priority) {
  return priority > 2 ? 2 : priority == 2 ? 1 : 0;
}

bool SumsExactly(float value) {
  return value >= 1 && value <= kExactSum && value == std::floor(value);
}

// Calls `f` with each set bit of `mask`, lowest first: road by road, row by row.
template <class F>
void ForEachBit(uint64_t mask, F f) {
  while (mask != 0) {
    f(std::countr_zero(mask));
    mask &= mask - 1;
  }
}

// The neighbours among four search steps' bits. A table: without a popcount instruction in the
// build's target, std::popcount is a library call.
int StepCount(unsigned steps) {
  constexpr int kCounts[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
  return kCounts[steps & 15];
}

void MoveBit(uint64_t& mask, uint64_t from, uint64_t to) {
  if ((mask & from) != 0) mask = (mask & ~from) | to;
}

void SwapBits(uint64_t& mask, uint64_t a, uint64_t b) {
  if (((mask & a) != 0) != ((mask & b) != 0)) mask ^= a | b;
}

// A new happening at the end of `out`, built in place: the rules report at every step.
BoardHappening& Note(BoardHappenings& out, BoardHappening::Kind kind) {
  BoardHappening& h = out.emplace_back();
  h.kind = kind;
  return h;
}

BoardHappening& Note(BoardHappenings& out, BoardHappening::Kind kind, const BoardBlock& block) {
  BoardHappening& h = Note(out, kind);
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

BoardBlock* BoardModel::Mutable(BoardCell cell) {
  return const_cast<BoardBlock*>(At(cell));
}

void BoardModel::Enter(BoardCell cell, const BoardBlock& block) {
  RoadCells& road = roads_[static_cast<size_t>(cell.road)];
  if (static_cast<size_t>(cell.row) == road.size()) {
    road.push_back(block);
  } else {
    Entry(cell) = block;
  }
  const uint64_t bit = Mask(cell);
  occupied_ |= bit;
  ++blocks_;
  if (block.isMoving) moving_ |= bit;
  if (block.mergePriority != 0) stirred_ |= bit;
  ids_[static_cast<size_t>(Bit(cell))] = block.id;
  Value(Bit(cell)) = block.numberCnt;
  AddValue(block.numberCnt, 1);
}

void BoardModel::Vacate(BoardCell cell) {
  std::optional<BoardBlock>& entry = Entry(cell);
  const float value = entry->numberCnt;
  entry.reset();
  const uint64_t bit = Mask(cell);
  occupied_ &= ~bit;
  --blocks_;
  moving_ &= ~bit;
  stirred_ &= ~bit;
  ids_[static_cast<size_t>(Bit(cell))] = 0;
  Value(Bit(cell)) = 0;
  AddValue(value, -1);
}

void BoardModel::Shift(BoardCell from, BoardCell to) {
  std::optional<BoardBlock>& source = Entry(from);
  Entry(to) = source;
  source.reset();
  const uint64_t a = Mask(from), b = Mask(to);
  MoveBit(occupied_, a, b);
  MoveBit(moving_, a, b);
  MoveBit(stirred_, a, b);
  std::swap(ids_[static_cast<size_t>(Bit(from))], ids_[static_cast<size_t>(Bit(to))]);
  std::swap(Value(Bit(from)), Value(Bit(to)));
}

void BoardModel::Revalue(BoardCell cell, float value) {
  BoardBlock& block = *Entry(cell);
  const float old = block.numberCnt;
  block.numberCnt = value;
  Value(Bit(cell)) = value;
  AddValue(value, 1);
  AddValue(old, -1);
}

void BoardModel::SetMoving(Located at, bool moving) {
  at.block->isMoving = moving;
  if (!at.cell) return;
  const uint64_t bit = Mask(*at.cell);
  moving_ = moving ? moving_ | bit : moving_ & ~bit;
}

void BoardModel::SetPriority(BoardCell cell, int32_t priority) {
  BoardBlock* block = Mutable(cell);
  if (!block) return;
  block->mergePriority = priority;
  const uint64_t bit = Mask(cell);
  stirred_ = priority != 0 ? stirred_ | bit : stirred_ & ~bit;
}

// A value entering (`sign` 1) or leaving (-1) the grid; the grid holds the change already.
void BoardModel::AddValue(float value, int sign) {
  if (SumsExactly(value)) {
    exactScore_ += sign * static_cast<double>(value);
  } else {
    inexact_ += sign;
  }
  if (sign > 0) {
    highest_ = std::max(highest_, value);
  } else if (value >= highest_) {
    RefreshHighest();
  }
}

void BoardModel::RefreshHighest() {
  highest_ = 2;
  ForEachBit(occupied_, [this](int bit) { highest_ = std::max(highest_, Value(bit)); });
}

float BoardModel::WalkedScore() const {
  float score = 0;
  ForEachBit(occupied_, [&](int bit) { score += Value(bit); });
  return score;
}

BoardBlock& BoardModel::Lift(BoardCell cell) {
  BoardBlock lifted = *Entry(cell);
  Vacate(cell);
  lifted.isMoving = true;
  return leaving_.emplace_back(lifted);
}

std::optional<BoardCell> BoardModel::CellOf(uint32_t id) const {
  if (id == 0) return std::nullopt;
  for (size_t bit = 0; bit < ids_.size(); ++bit) {
    if (ids_[bit] == id) return CellAt(static_cast<int>(bit));
  }
  return std::nullopt;
}

// A block is on the grid or leaving it, never both: the few leaving blocks are looked at first.
BoardModel::Located BoardModel::Locate(uint32_t id, int32_t seenAt) const {
  if (seenAt >= 0 && ids_[static_cast<size_t>(seenAt)] == id) {
    return {const_cast<BoardBlock*>(At(CellAt(seenAt))), CellAt(seenAt)};
  }
  for (const BoardBlock& block : leaving_) {
    if (block.id == id) return {const_cast<BoardBlock*>(&block), std::nullopt};
  }
  if (const auto cell = CellOf(id)) return {const_cast<BoardBlock*>(At(*cell)), cell};
  return {};
}

std::vector<std::vector<float>> BoardModel::Snapshot() const {
  std::vector<std::vector<float>> snapshot;
  Snapshot(snapshot);
  return snapshot;
}

void BoardModel::Snapshot(std::vector<std::vector<float>>& into) const {
  into.resize(roads_.size());
  for (size_t r = 0; r < roads_.size(); ++r) {
    std::vector<float>& values = into[r];
    values.clear();
    for (const auto& entry : roads_[r]) {
      if (entry) values.push_back(entry->numberCnt * entry->pendingRate);
    }
    if (values.empty()) values.push_back(0);
  }
}

BoardModel::Tally BoardModel::Totals() const {
  Tally tally;
  tally.blocks = blocks_;
  tally.score =
      inexact_ == 0 && exactScore_ <= kExactSum ? static_cast<float>(exactScore_) : WalkedScore();
  tally.highest = highest_;
  return tally;
}

bool BoardModel::IsMoving(uint32_t id) const {
  const BoardBlock* block = Locate(id).block;
  return block && block->isMoving;
}

bool BoardModel::IsGameOver(float current) const {
  if (occupied_ != kFullBoard || Settling()) return false;
  for (const auto& road : roads_) {
    if (road.back()->numberCnt == current) return false;
  }
  return true;
}

// Once the blocks have aged, the pass looks at those now above priority 1; a new block changes
// none of their neighbours.
bool BoardModel::PassMergesNothing() const {
  if (Settling()) return false;
  bool merges = false;
  ForEachBit(stirred_, [&](int bit) {
    const BoardCell cell = CellAt(bit);
    merges = merges || (At(cell)->mergePriority >= 2 && MergeSteps(cell) != 0);
  });
  return !merges;
}

bool BoardModel::LandsAlone(int32_t road, float value) const {
  if (road < 0 || road >= kRoadCount) return false;
  const RoadCells& list = Road(road);
  return !list.full() && RestingBeside({road, static_cast<int32_t>(list.size())}, value) == 0;
}

int BoardModel::RestingBeside(BoardCell cell, float value) const {
  return StepCount(EqualSteps(cell, value));
}

// Every block already on the board ages; those left at priority 0 are candidates no more.
void BoardModel::AgePriorities() {
  ForEachBit(stirred_, [this](int bit) {
    const BoardCell cell = CellAt(bit);
    SetPriority(cell, Aged(At(cell)->mergePriority));
  });
  for (BoardBlock& block : leaving_) block.mergePriority = Aged(block.mergePriority);
}

BoardModel::Due& BoardModel::Arrange(DueKind kind, double at) {
  if (dues_.empty() || at < nextAt_) nextAt_ = at;
  Due& due = dues_.emplace_back();
  due.at = at;
  due.order = nextOrder_++;
  due.kind = kind;
  return due;
}

void BoardModel::Move(BoardCell cell, int32_t priority, DueKind end, double now, float seconds) {
  BoardBlock& block = *Mutable(cell);
  SetMoving({&block, cell}, true);
  SetPriority(cell, priority);
  ++block.move;
  Due& due = Arrange(end, now + static_cast<double>(seconds));
  due.block = block.id;
  due.move = block.move;
  due.seenAt = Bit(cell);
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
  const BoardCell cell{road, kRowCount - 1};
  Revalue(cell, lowest->numberCnt * 2);
  SetPriority(cell, kSentPriority);
  Note(out, BoardHappening::Kind::Doubled, *lowest);
  CheckAllBlock(now, out);
  return true;
}

void BoardModel::SendOneBlock(int32_t road, float value, BoardHappenings& out) {
  if (road >= 0 && road < kRoadCount && !roads_[static_cast<size_t>(road)].full()) {
    Place(road, value, false, out);
  }
}

// The blocks already on the board age, then the new one takes the next row of `road`.
BoardCell BoardModel::Place(int32_t road, float value, bool flying, BoardHappenings& out) {
  AgePriorities();
  BoardBlock block;
  block.id = nextId_++;
  block.numberCnt = value;
  const BoardCell cell{road, static_cast<int32_t>(Road(road).size())};
  Enter(cell, block);
  BoardHappening& placed = Note(out, BoardHappening::Kind::Placed, block);
  placed.cell = cell;
  placed.flying = flying;
  return cell;
}

void BoardModel::SettleRestored(double now, BoardHappenings& out) {
  ForEachBit(occupied_, [this](int bit) {
    const BoardCell cell = CellAt(bit);
    if (MergeSteps(cell) != 0) SetPriority(cell, kMovedPriority);
  });
  CheckAllBlock(now, out);
}

std::vector<BoardCell> BoardModel::EqualNeighbours(BoardCell cell) const {
  if (!At(cell)) return {};
  BoardCell found[4];
  return {found, found + MergeNeighbours(cell, found)};
}

// `cell` lies on the board; it may be empty.
unsigned BoardModel::MergeSteps(BoardCell cell) const {
  return (occupied_ & Mask(cell)) == 0 ? 0 : EqualSteps(cell, Value(Bit(cell)));
}

int BoardModel::MergeNeighbours(BoardCell cell, BoardCell (&found)[4]) const {
  const unsigned steps = MergeSteps(cell);
  int n = 0;
  for (size_t k = 0; k < std::size(kNeighbourSteps); ++k) {
    if ((steps >> k & 1) != 0) found[n++] = CellAt(Bit(cell) + kNeighbourSteps[k]);
  }
  return n;
}

// The neighbours by their bits, without a branch: a step off the board, into row 7 (which holds
// no block), or from row 0 into the road before's row 7 finds no resting block. The masks are
// read a road further up, so that a step below bit 0 stays inside them.
unsigned BoardModel::EqualSteps(BoardCell cell, float value) const {
  const uint64_t resting = (occupied_ & ~moving_) << kPad;
  const int bit = Bit(cell);
  unsigned steps = 0;
  for (size_t k = 0; k < std::size(kNeighbourSteps); ++k) {
    const int next = bit + kNeighbourSteps[k];
    const auto equal = static_cast<unsigned>((resting >> (next + kPad)) & 1) &
                       static_cast<unsigned>(Value(next) == value);
    steps |= equal << k;
  }
  return steps;
}

// Every block of priority 10 heads the candidates, in walk order (besides a sent block there is
// one only when a full road's lowest block doubled); then those of priority 3, 2 and 1. Those
// with more neighbours to absorb act first; a candidate absorbed earlier in the pass is gone.
void BoardModel::CheckAllBlock(double now, BoardHappenings& out) {
  // The candidates on the stack, in walk order, then placed by their neighbours to absorb (most
  // first) and their priority, each keeping its walk order among equals: a pass runs often, so
  // the list is left uninitialised.
  struct Candidate {
    BoardCell cell;
    uint32_t id;
    int rank;
    int32_t count;
    bool Before(const Candidate& o) const {
      return count != o.count ? count > o.count : rank < o.rank;
    }
  };
  Candidate candidates[kRoadCount * kRowCount];
  int n = 0;
  ForEachBit(stirred_, [&](int bit) {
    const BoardCell cell = CellAt(bit);
    BoardBlock& block = *Entry(cell);
    const int rank = CandidateRank(block.mergePriority);
    if (rank < 0) return;
    block.canMegreCnt = StepCount(MergeSteps(cell));
    const Candidate c{cell, block.id, rank, block.canMegreCnt};
    int at = n++;
    for (; at > 0 && c.Before(candidates[at - 1]); --at) candidates[at] = candidates[at - 1];
    candidates[at] = c;
  });
  bool merged = false;
  for (int i = 0; i < n; ++i) {
    const BoardCell cell = candidates[i].cell;
    const bool resting =
        ids_[static_cast<size_t>(Bit(cell))] == candidates[i].id && (moving_ & Mask(cell)) == 0;
    if (resting && CheckBlock(cell, now, out)) merged = true;
  }
  Count(out);
  Note(out, BoardHappening::Kind::PassEnded).merged = merged;
  if (merged) CheckAutoMoveAndAllBlock(now);
}

bool BoardModel::CheckBlock(BoardCell cell, double now, BoardHappenings& out) {
  BoardCell list[4];
  const int count = MergeNeighbours(cell, list);
  if (count == 0) return false;
  BoardBlock& absorber = *Mutable(cell);
  for (int i = 0; i < count; ++i) {
    const BoardCell& taken = list[i];
    BoardBlock& gone = Lift(taken);
    ++gone.move;
    Due& arrival = Arrange(DueKind::Arrival, now + static_cast<double>(mergeMoveTime_));
    arrival.block = gone.id;
    arrival.move = gone.move;
    BoardHappening& absorbed = Note(out, BoardHappening::Kind::Absorbed, gone);
    absorbed.other = absorber.id;
    absorbed.cell = taken;
  }
  const int32_t rate = 1 << count;
  absorber.pendingRate *= static_cast<float>(rate);
  BoardHappening& merged = Note(out, BoardHappening::Kind::Merged, absorber);
  merged.cell = cell;
  merged.rate = rate;
  Due& step = Arrange(DueKind::ValueStep, now + static_cast<double>(mergeMoveTime_));
  step.block = absorber.id;
  step.rate = rate;
  step.seenAt = Bit(cell);
  return true;
}

void BoardModel::CheckAutoMoveAndAllBlock(double now) {
  Arrange(DueKind::GapStep, now + static_cast<double>(mergeMoveTime_));
}

// Each road closes its first gap: every block below it moves one row up, and the trailing
// entry (empty once they have moved) goes; a gap at the end of a road is dropped without a move.
bool BoardModel::CheckAutoMove(double now, BoardHappenings& out) {
  bool shifted = false;
  for (int32_t road = 0; road < kRoadCount; ++road) {
    auto& list = roads_[static_cast<size_t>(road)];
    const auto rows = static_cast<int32_t>(list.size());
    const uint64_t entries = ((uint64_t{1} << rows) - 1) << Bit({road, 0});
    const uint64_t gaps = entries & ~occupied_;
    if (gaps == 0) continue;
    const int32_t gapRow = CellAt(std::countr_zero(gaps)).row;
    for (int32_t row = gapRow + 1; row < rows; ++row) AutoMoveOneItem(road, row, now, out);
    shifted = shifted || gapRow + 1 < rows;
    list.pop_back();
  }
  return shifted;
}

// The block of `row` (if any) moves into the empty row above it.
void BoardModel::AutoMoveOneItem(int32_t road, int32_t row, double now, BoardHappenings& out) {
  const BoardCell from{road, row}, to{road, row - 1};
  if (!At(from)) return;
  Shift(from, to);
  Move(to, kMovedPriority, DueKind::MoveEnd, now, mergeMoveTime_);
  Note(out, BoardHappening::Kind::Shifted, *At(to)).cell = to;
}

void BoardModel::Strike(uint32_t id, BoardHappenings& out) {
  const auto cell = CellOf(id);
  if (!cell) return;
  // No gap step is arranged here, so the hole stays open during the hit, and the block in leaving_
  // keeps Moving() true, which refuses sends.
  Lift(*cell);
  Count(out);
}

void BoardModel::DestroyOneBlock(uint32_t id, double now, BoardHappenings& out) {
  if (const auto cell = CellOf(id)) {
    Vacate(*cell);
  } else {
    const auto held = std::find_if(leaving_.begin(), leaving_.end(),
                                   [id](const BoardBlock& b) { return b.id == id; });
    if (held == leaving_.end()) return;
    leaving_.erase(held);
  }
  BoardHappening& removed = Note(out, BoardHappening::Kind::Removed);
  removed.block = id;
  removed.highest = Highest();
  CheckAutoMoveAndAllBlock(now);
}

void BoardModel::DestroyOneBlockLater(uint32_t id, double now, float seconds) {
  Arrange(DueKind::Removal, now + static_cast<double>(seconds)).block = id;
}

void BoardModel::Switch2Block(BoardCell a, BoardCell b, double now, BoardHappenings& out) {
  if (!At(a) || !At(b) || a == b) return;
  std::swap(Entry(a), Entry(b));
  const uint64_t bitA = Mask(a), bitB = Mask(b);
  SwapBits(moving_, bitA, bitB);
  SwapBits(stirred_, bitA, bitB);
  std::swap(ids_[static_cast<size_t>(Bit(a))], ids_[static_cast<size_t>(Bit(b))]);
  std::swap(Value(Bit(a)), Value(Bit(b)));
  Move(b, kMovedPriority, DueKind::MoveEnd, now, mergeMoveTime_);
  Move(a, kMovedPriority, DueKind::SwapEnd, now, mergeMoveTime_);
  BoardHappening& swapped = Note(out, BoardHappening::Kind::Swapped, *At(b));
  swapped.cell = b;
  swapped.other = At(a)->id;
  Count(out);
}

std::vector<uint32_t> BoardModel::BlocksBelow(float value) const {
  std::vector<uint32_t> below;
  ForEachBit(occupied_, [&](int bit) {
    const BoardBlock& block = *At(CellAt(bit));
    if (block.numberCnt < value) below.push_back(block.id);
  });
  for (const BoardBlock& block : leaving_) {
    if (block.numberCnt < value) below.push_back(block.id);
  }
  return below;
}

void BoardModel::Hold(uint32_t id, bool held) {
  if (const Located at = Locate(id); at.block) SetMoving(at, held);
}

void BoardModel::Clear() {
  roads_ = {};
  leaving_.clear();
  dues_.clear();
  occupied_ = moving_ = stirred_ = 0;
  blocks_ = 0;
  ids_ = {};
  values_ = {};
  exactScore_ = 0;
  inexact_ = 0;
  highest_ = 2;
}

void BoardModel::Count(BoardHappenings& out) const {
  const Tally tally = Totals();
  BoardHappening& counted = Note(out, BoardHappening::Kind::Counted);
  counted.value = tally.score;
  counted.highest = tally.highest;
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
  // The list keeps no order of its own (each step carries its order): the last fills the gap.
  const Due due = *pick;
  *pick = dues_.back();
  dues_.pop_back();
  if (due.at == nextAt_) {
    nextAt_ = std::numeric_limits<double>::infinity();
    for (const Due& other : dues_) nextAt_ = std::min(nextAt_, other.at);
  }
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
  const Located at = IsMoveEnd(due.kind) ? Locate(due.block, due.seenAt) : Located{};
  if (IsMoveEnd(due.kind)) {
    if (!at.block || at.block->move != due.move) return;  // the block left this move for another
    SetMoving(at, false);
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
      Note(out, BoardHappening::Kind::Gone, *at.block);
      std::erase_if(leaving_, [&due](const BoardBlock& b) { return b.id == due.block; });
      break;
    }
    case DueKind::ValueStep:
      Count(out);
      if (const auto cell = Locate(due.block, due.seenAt).cell) {
        BoardBlock& grown = *Mutable(*cell);
        Revalue(*cell, grown.numberCnt * static_cast<float>(due.rate));
        grown.pendingRate /= static_cast<float>(due.rate);
        Note(out, BoardHappening::Kind::ValueStep, grown);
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
