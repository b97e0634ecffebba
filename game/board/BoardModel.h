#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A cell of the board: road 0..4 across, row 0..6 down from the top.
struct BoardCell {
  int32_t road = 0;
  int32_t row = 0;
  bool operator==(const BoardCell&) const = default;
};

// One block of the board, in the rules' own terms.
struct BoardBlock {
  uint32_t id = 0;      // its identity while it is on the board
  float numberCnt = 2;  // its value as the board counts it now
  int32_t mergePriority = 0;
  int32_t canMegreCnt = 0;  // as the last pass that looked at it counted
  bool isMoving = false;    // moving, being absorbed, or held by an item's animation
  float pendingRate = 1;    // the value steps still to come, multiplied: saved with the block
  uint32_t move = 0;        // its latest move; the end of a move it left for another is dropped
};

// What a step of the board did, in order, for the screen to play back. A count carries the
// board's score and highest value at that moment.
struct BoardHappening {
  enum class Kind {
    Placed,     // `block` entered `cell` with `value`; `flying`: sent, else placed at rest
    Doubled,    // a full road's lowest `block` doubled in place to `value`
    Absorbed,   // `block` left the grid, sliding into `other`, which absorbs it
    Merged,     // `block` absorbed neighbours; it becomes `rate` times its value a step later
    Counted,    // the board was counted: `value` the score, `highest` the highest value
    PassEnded,  // a merge pass ended; `merged` tells whether it merged anything
    ValueStep,  // `block` took its value step: now `value`
    Shifted,    // `block` moved one row up into `cell` (a gap closed)
    Swapped,    // `block` (now in `cell`) and `other` exchanged their cells
    Gone,       // `block`, absorbed, has arrived and leaves the board
    Removed,    // `block` was taken off the board; `highest` the highest value left
  };
  Kind kind = Kind::Placed;
  uint32_t block = 0, other = 0;
  BoardCell cell;
  float value = 0, highest = 0;
  int32_t rate = 1;
  bool flying = false;
  bool merged = false;
};
using BoardHappenings = std::vector<BoardHappening>;

// The entries of one road from row 0 down, at most seven, held in place: a board is copied
// often (every send a player tries), and a copy of fixed cells allocates nothing.
class RoadCells {
 public:
  static constexpr size_t kCapacity = 7;
  using Entry = std::optional<BoardBlock>;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool full() const { return size_ == kCapacity; }
  const Entry* begin() const { return cells_.data(); }
  const Entry* end() const { return cells_.data() + size_; }
  Entry* begin() { return cells_.data(); }
  Entry* end() { return cells_.data() + size_; }
  const Entry& operator[](size_t row) const { return cells_[row]; }
  Entry& operator[](size_t row) { return cells_[row]; }
  const Entry& back() const { return cells_[size_ - 1]; }
  Entry& back() { return cells_[size_ - 1]; }
  // A new last entry; the caller has checked that the road is not full.
  Entry& push_back(const BoardBlock& block) { return cells_[size_++] = block; }
  void pop_back() { cells_[--size_].reset(); }

 private:
  std::array<Entry, kCapacity> cells_{};
  size_t size_ = 0;
};

// The board's rules as a plain value: the blocks of each road, a send, the merge pass with its
// candidate order, the closing of gaps, the hammer, the swap, the game-over test, and the chain
// that ties them together in time. Time is the game clock in seconds, passed in by the caller;
// the moves and pauses of the chain last the rules' durations. Each operation appends what it
// did to a list, which the game screen plays back as animation. Copy a model to try a move.
class BoardModel {
 public:
  static constexpr int32_t kRoadCount = 5;
  static constexpr int32_t kRowCount = 7;

  // sendMoveTime: a sent block's flight; mergeMoveTime: a merge's slide, a gap-closing step, a
  // swap, and the pause between the steps of a chain.
  explicit BoardModel(float sendMoveTime = 0.4f, float mergeMoveTime = 0.2f);

  // The grid: per road the entries from row 0 down; an entry may be empty for a while.
  const RoadCells& Road(int32_t road) const;
  const BoardBlock* At(BoardCell cell) const;
  std::optional<BoardCell> CellOf(uint32_t id) const;
  // Gives the block of `cell` a merge priority, as a move would: a fixture sets up a pass so.
  void SetPriority(BoardCell cell, int32_t priority);
  // The saved board: values per road (with their pending steps), empty entries left out, an
  // empty road as the single value 0.
  std::vector<std::vector<float>> Snapshot() const;
  // The same into `into`, reusing its room: the board is saved after every step of a chain.
  void Snapshot(std::vector<std::vector<float>>& into) const;
  // The blocks on the grid, their sum (the score) and the highest value (at least 2), in one
  // walk over the grid.
  struct Tally {
    int32_t blocks = 0;
    float score = 0;
    float highest = 2;
  };
  // Kept as the grid changes, so that the count at every step costs nothing.
  Tally Totals() const;
  float Score() const { return Totals().score; }
  float Highest() const { return Totals().highest; }

  // Whether a block moves (or is held), so that no send is accepted.
  bool Moving() const { return !leaving_.empty() || moving_ != 0; }
  bool IsMoving(uint32_t id) const;
  // From a send until its chain has fully ended: a block moves, or a step is still due.
  bool Settling() const { return !dues_.empty() || Moving(); }
  // Every send would be refused: every road full without gaps, no lowest block equal to
  // `current`, and the board settled.
  bool IsGameOver(float current) const;
  // Whether a send would only land, in two parts. A player skips the chain of such a send.
  // PassMergesNothing: the board is settled and the pass after a landing, its blocks aged,
  // finds nothing to merge among those it looks at (the same for every road: ask it once).
  bool PassMergesNothing() const;
  // LandsAlone: `road` has room and no equal block rests beside its landing cell for `value`.
  bool LandsAlone(int32_t road, float value) const;

  // The player's send of `value` into `road` at time `now`: a block flies into the first free
  // row and merges when it lands, or a full road's equal lowest block doubles and merges at
  // once. Returns false when refused (a block moves, or the road is full with another lowest
  // value); then nothing happens.
  bool SendBlock(int32_t road, float value, double now, BoardHappenings& out);
  // A block of `value` placed at rest in the next row of `road` (the restore), priority 0;
  // none in a full road.
  void SendOneBlock(int32_t road, float value, BoardHappenings& out);
  // A restored board settles as a chain would: every block that touches an equal one counts as
  // just moved, and the chain starts.
  void SettleRestored(double now, BoardHappenings& out);
  // One merge pass now; when it merges, the chain goes on.
  void CheckAllBlock(double now, BoardHappenings& out);
  // The resting blocks of `value` beside `cell`, a cell of the board that may be empty (where
  // a sent block would land).
  int RestingBeside(BoardCell cell, float value) const;
  // The equal, resting neighbours of the block in `cell`, in search order.
  std::vector<BoardCell> EqualNeighbours(BoardCell cell) const;
  // The gap-closing loop: a step after the pause, and more until no road shifts, then a pass.
  void CheckAutoMoveAndAllBlock(double now);
  // The hammer's blow: the block leaves the grid at once (the board is counted without it) and
  // stays held for the hit animation, until DestroyOneBlock.
  void Strike(uint32_t id, BoardHappenings& out);
  // Takes a block off the board (from the grid, or a struck one), then the gaps close.
  void DestroyOneBlock(uint32_t id, double now, BoardHappenings& out);
  // The same after `seconds` (a block below a risen block area).
  void DestroyOneBlockLater(uint32_t id, double now, float seconds);
  // The change item: the blocks of two cells exchange places and merge after the move.
  void Switch2Block(BoardCell a, BoardCell b, double now, BoardHappenings& out);
  // Every block, on the grid or on its way off it, whose value is below `value`.
  std::vector<uint32_t> BlocksBelow(float value) const;
  // Holds a block still (an item's animation plays on it), or lets it go.
  void Hold(uint32_t id, bool held);
  // Empties the board and drops every step still due.
  void Clear();

  // The time of the next step due, if any.
  std::optional<double> NextDue() const {
    return dues_.empty() ? std::nullopt : std::optional<double>(nextAt_);
  }
  // Runs the next step due at `now` (the ends of moves first, in the order they started, then
  // the other steps in the order they were arranged). Returns false when none is due.
  bool RunNext(double now, BoardHappenings& out);
  // Runs every step to the end of the chains, each at its own time.
  void Settle(BoardHappenings& out);

 private:
  enum class DueKind { Landing, MoveEnd, SwapEnd, Arrival, ValueStep, GapStep, Removal };
  struct Due {
    double at = 0;
    uint64_t order = 0;
    DueKind kind = DueKind::GapStep;
    uint32_t block = 0;
    uint32_t move = 0;
    int32_t rate = 1;
    int32_t seenAt = -1;  // the bit of the block's cell when the step was arranged
  };
  static bool IsMoveEnd(DueKind kind) { return kind <= DueKind::Arrival; }

  // Cells as bits of a mask: eight bits a road (row 7 never holds a block), row 0 lowest.
  static constexpr int Bit(BoardCell cell) { return cell.road * 8 + cell.row; }
  static constexpr BoardCell CellAt(int bit) { return {bit / 8, bit % 8}; }
  static constexpr uint64_t Mask(BoardCell cell) { return uint64_t{1} << Bit(cell); }

  // A block by id and its cell (none while it is leaving the grid).
  struct Located {
    BoardBlock* block = nullptr;
    std::optional<BoardCell> cell;
  };
  // `seenAt`: the bit of a cell to look in first.
  Located Locate(uint32_t id, int32_t seenAt = -1) const;
  BoardBlock* Mutable(BoardCell cell);
  // The grid entry of a cell inside the road lists.
  std::optional<BoardBlock>& Entry(BoardCell cell);

  // Every change of the grid goes through these, which keep the masks, the tally and the cell
  // hints true: a block enters an empty cell, leaves one, moves to an empty one, changes value.
  void Enter(BoardCell cell, const BoardBlock& block);
  void Vacate(BoardCell cell);
  void Shift(BoardCell from, BoardCell to);
  void Revalue(BoardCell cell, float value);
  void SetMoving(Located at, bool moving);
  void AddValue(float value, int sign);
  void RefreshHighest();
  float WalkedScore() const;

  // Takes the block of `cell` off the grid into the leaving blocks, moving; returns it there.
  BoardBlock& Lift(BoardCell cell);
  void AgePriorities();
  // A new block of `value` in the next row of `road`, at rest; `flying` as its happening tells.
  BoardCell Place(int32_t road, float value, bool flying, BoardHappenings& out);
  // A new step due `at`, in the order of arrangement; the caller fills in the rest.
  Due& Arrange(DueKind kind, double at);
  // Starts a move of `seconds` that ends with `end`; a move still running is left unfinished.
  void Move(BoardCell cell, int32_t priority, DueKind end, double now, float seconds);
  bool CheckBlock(BoardCell cell, double now, BoardHappenings& out);
  // EqualNeighbours into `found`; returns how many.
  int MergeNeighbours(BoardCell cell, BoardCell (&found)[4]) const;
  // The same as bits in search order (bit k: the neighbour k steps into the search).
  unsigned MergeSteps(BoardCell cell) const;
  // The resting neighbours of `cell` holding `value`, as such bits. The cell itself may be
  // empty (where a sent block would land).
  unsigned EqualSteps(BoardCell cell, float value) const;
  bool CheckAutoMove(double now, BoardHappenings& out);
  void AutoMoveOneItem(int32_t road, int32_t row, double now, BoardHappenings& out);
  void Count(BoardHappenings& out) const;
  void Run(const Due& due, double now, BoardHappenings& out);

  float sendMoveTime_;
  float mergeMoveTime_;
  std::array<RoadCells, kRoadCount> roads_{};
  std::vector<BoardBlock> leaving_;  // absorbed blocks on their way, struck blocks
  std::vector<Due> dues_;
  uint32_t nextId_ = 1;
  uint64_t nextOrder_ = 0;
  double nextAt_ = 0;      // the earliest time in dues_, while there are any
  uint64_t occupied_ = 0;  // cells holding a block
  uint64_t moving_ = 0;    // cells whose block moves or is held
  uint64_t stirred_ = 0;   // cells whose block has a merge priority: the candidates of a pass
  int32_t blocks_ = 0;     // the cells occupied
  // The score as an exact sum while every value is a whole number that a float sums exactly
  // (then any order of adding gives the sum of the walk); otherwise the walk adds them.
  double exactScore_ = 0;
  int32_t inexact_ = 0;  // blocks whose values the exact sum leaves to the walk
  float highest_ = 2;
  // The id and value of each cell's block by its bit (0 where none): the searches of a pass
  // read these rather than the road lists.
  std::array<uint32_t, kRoadCount * 8> ids_{};
  // Values are held a road further up, with an empty road before and after the board: a step
  // off the board reads 0.
  static constexpr int kPad = 8;
  float Value(int bit) const { return values_[static_cast<size_t>(bit + kPad)]; }
  float& Value(int bit) { return values_[static_cast<size_t>(bit + kPad)]; }
  std::array<float, kRoadCount * 8 + 2 * kPad> values_{};
};

// The lookups of a cell are inline: the rules run them for every cell of every pass.
inline const RoadCells& BoardModel::Road(int32_t road) const {
  return roads_[static_cast<size_t>(road)];
}

inline const BoardBlock* BoardModel::At(BoardCell cell) const {
  if (cell.road < 0 || cell.road >= kRoadCount || cell.row < 0) return nullptr;
  const RoadCells& road = roads_[static_cast<size_t>(cell.road)];
  if (cell.row >= static_cast<int32_t>(road.size())) return nullptr;
  const auto& entry = road[static_cast<size_t>(cell.row)];
  return entry ? &*entry : nullptr;
}
