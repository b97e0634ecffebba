#include "game/board/GameModel.h"

#include <algorithm>

namespace {

using Kind = BoardHappening::Kind;

}  // namespace

GameModel::GameModel(const Rules& rules)
    : rules_(rules), board_(rules.sendMoveTime, rules.mergeMoveTime) {}

BoardHappenings& GameModel::Scratch() {
  scratch_.clear();
  return scratch_;
}

std::vector<uint32_t> GameModel::Picks() const {
  return {picks_.begin(), picks_.begin() + pickCnt_};
}

float GameModel::Deal(DealSource& source) const {
  return tiers::DealtValue(values_.basePow, source.Draw(tiers::kDealtPowSpan));
}

std::array<GameModel::DealOdd, tiers::kDealtPowSpan> GameModel::DealOdds() const {
  std::array<DealOdd, tiers::kDealtPowSpan> odds;
  for (int32_t r = 0; r < tiers::kDealtPowSpan; ++r) {
    odds[static_cast<size_t>(r)] = {tiers::DealtValue(values_.basePow, r),
                                    1.0 / tiers::kDealtPowSpan};
  }
  return odds;
}

bool GameModel::RoadTakes(int32_t road, float value) const {
  if (road < 0 || road >= BoardModel::kRoadCount) return false;
  const auto& list = board_.Road(road);
  if (list.size() < static_cast<size_t>(BoardModel::kRowCount)) return true;
  return list.back() && list.back()->numberCnt == value;
}

GameModel::SendPreview GameModel::Preview(int32_t road) const {
  GameModel trial;
  Reports reports;
  return Preview(road, trial, reports);
}

GameModel::SendPreview GameModel::Preview(int32_t road, GameModel& trial, Reports& reports) const {
  SendPreview preview;
  Preview(road, CalmNow(), trial, reports, preview);
  return preview;
}

std::array<GameModel::SendPreview, BoardModel::kRoadCount> GameModel::PreviewRoads(
    GameModel& trial, Reports& reports) const {
  const Calm calm = CalmNow();
  std::array<SendPreview, BoardModel::kRoadCount> previews{};
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    Preview(road, calm, trial, reports, previews[static_cast<size_t>(road)]);
  }
  return previews;
}

GameModel::Calm GameModel::CalmNow() const {
  Calm calm;
  calm.still = !swapAt_ && board_.PassMergesNothing();
  if (calm.still) calm.now = board_.Totals();
  return calm;
}

// Fills in a preview as made (all fields at their defaults: not taken).
void GameModel::Preview(int32_t road, const Calm& calm, GameModel& trial, Reports& reports,
                        SendPreview& preview) const {
  if (item_ != Item::None || board_.Moving() || !RoadTakes(road)) return;
  const auto length = static_cast<int32_t>(board_.Road(road).size());
  const BoardCell landing{road, std::min(length, BoardModel::kRowCount - 1)};
  preview.taken = true;
  preview.roadLength = length;
  const bool doubles = length == BoardModel::kRowCount;
  preview.touching = board_.RestingBeside(landing, values_.current * (doubles ? 2.0f : 1.0f));
  if (OnlyLands(road, calm, preview)) return;
  trial = *this;
  trial.MakeTrial();
  FixedDeal draw(0);
  reports.clear();
  trial.Send(road, 0, draw, reports);
  trial.Settle(reports);
  reports.clear();
  const BoardModel::Tally after = trial.board_.Totals();
  preview.blocksAfter = after.blocks;
  preview.scoreAfter = after.score;
  preview.highestAfter = after.highest;
  preview.gameOverAfter = trial.IsGameOver();
}

// A send that only lands, raises no tier and leaves a road with room: the board after it is
// the board now with the block added, and no game over. Most sends a player tries are such.
bool GameModel::OnlyLands(int32_t road, const Calm& calm, SendPreview& preview) const {
  if (!calm.still || !board_.LandsAlone(road, values_.current)) return false;
  const BoardModel::Tally& now = calm.now;
  const float highest = std::max(now.highest, values_.current);
  constexpr int32_t kCells = BoardModel::kRoadCount * BoardModel::kRowCount;
  if (highest > values_.gameHighest || now.blocks + 1 >= kCells) return false;
  preview.blocksAfter = now.blocks + 1;
  preview.scoreAfter = now.score + values_.current;
  preview.highestAfter = highest;
  preview.gameOverAfter = false;
  return true;
}

std::optional<double> GameModel::NextDue() const {
  std::optional<double> due = board_.NextDue();
  if (swapAt_ && (!due || *swapAt_ < *due)) due = swapAt_;
  return due;
}

// The sent block is reported first and the roll after it, then what the send set off: a
// doubled lowest block merges at once, and its count tests game over on the block now held.
bool GameModel::Send(int32_t road, double now, DealSource& deal, Reports& out) {
  if (item_ != Item::None || !RoadTakes(road)) return false;
  BoardHappenings& happened = Scratch();
  if (!board_.SendBlock(road, values_.current, now, happened)) return false;
  out.push_back(BoardStep{happened.front()});
  happened.erase(happened.begin());
  if (++values_.sends >= rules_.sendsPerInterstitial) {
    values_.sends = 0;
    out.push_back(InterstitialDue{});
  }
  values_.combo = 0;
  values_.current = values_.next;
  values_.next = Deal(deal);
  out.push_back(Dealt{values_.current, values_.next});
  Absorb(happened, now, out);
  return true;
}

void GameModel::Place(int32_t road, float value, bool flying, double now, Reports& out) {
  BoardHappenings& happened = Scratch();
  if (flying) {
    board_.SendBlock(road, value, now, happened);
  } else {
    board_.SendOneBlock(road, value, happened);
  }
  Absorb(happened, now, out);
}

void GameModel::Hold(uint32_t block, bool held) {
  board_.Hold(block, held);
}

void GameModel::Remove(uint32_t block, double now, Reports& out) {
  BoardHappenings& happened = Scratch();
  board_.DestroyOneBlock(block, now, happened);
  Absorb(happened, now, out);
}

void GameModel::ClearBoard() {
  ReleaseSwap();
  board_.Clear();
  item_ = Item::None;
  pickCnt_ = 0;
}

void GameModel::SettleRestored(double now, Reports& out) {
  quietCombo_ = true;
  BoardHappenings& happened = Scratch();
  board_.SettleRestored(now, happened);
  Absorb(happened, now, out);
}

void GameModel::RunPass(double now, Reports& out) {
  BoardHappenings& happened = Scratch();
  board_.CheckAllBlock(now, happened);
  Absorb(happened, now, out);
}

void GameModel::RunDue(double now, Reports& out) {
  for (;;) {
    if (BoardHappenings& happened = Scratch(); board_.RunNext(now, happened)) {
      Absorb(happened, now, out);
    } else if (swapAt_ && *swapAt_ <= now) {
      Swap(now, out);
    } else {
      return;
    }
  }
}

void GameModel::Settle(Reports& out) {
  while (const auto due = NextDue()) RunDue(*due, out);
}

void GameModel::Absorb(BoardHappenings& happened, double now, Reports& out) {
  for (const BoardHappening& h : happened) {
    if (!trial_) out.push_back(BoardStep{h});
    switch (h.kind) {
      case Kind::Counted:
        Counted(h.highest, now, out);
        break;
      case Kind::Removed:
        values_.gameHighest = h.highest;
        break;
      case Kind::PassEnded:
        if (h.merged) {
          ++values_.combo;
        } else {
          if (values_.combo >= 2 && !quietCombo_) out.push_back(Combo{values_.combo});
          quietCombo_ = false;
        }
        break;
      default:
        break;
    }
  }
  happened.clear();
}

// A rise of the game's highest block may enter a new tier; the blocks below its range go a
// little later. The game-over test runs at every count.
void GameModel::Counted(float highest, double now, Reports& out) {
  if (highest > values_.gameHighest) {
    const bool rises = tiers::RaisesArea(values_.gameHighest, highest);
    values_.basePow = tiers::BasePowOf(highest);
    if (rises) {
      out.push_back(AreaRose{values_.basePow});
      for (uint32_t id : board_.BlocksBelow(tiers::AreaFloor(values_.basePow))) {
        board_.DestroyOneBlockLater(id, now, rules_.belowAreaDelay);
      }
    }
  }
  values_.gameHighest = highest;
  if (IsGameOver()) out.push_back(GameOver{});
}

void GameModel::UseItem(Item item, Reports& out) {
  ReleaseSwap();
  values_.combo = 0;
  pickCnt_ = 0;
  item_ = item;
  out.push_back(ItemTaken{item});
}

bool GameModel::AtRest(uint32_t block) const {
  return board_.CellOf(block) && !board_.IsMoving(block);
}

// Items act only on blocks at rest: a block that flies, shifts, is being absorbed or is struck
// cannot be picked, so no item is paid for on a block that is about to change or vanish.
bool GameModel::Pick(uint32_t block, double now, Reports& out) {
  if (!AtRest(block)) return false;
  if (item_ == Item::Hammer) {
    PickForHammer(block, now, out);
  } else if (item_ == Item::Change) {
    PickForChange(block, now, out);
  } else {
    return false;
  }
  return true;
}

void GameModel::PickForHammer(uint32_t block, double now, Reports& out) {
  const int32_t price = rules_.hammer.For(values_.hammerUses);
  if (values_.diamonds < price) return;
  values_.diamonds -= price;
  out.push_back(Paid{Item::Hammer, price, values_.diamonds});
  ++values_.hammerUses;
  EndItem(true, out);
  BoardHappenings& happened = Scratch();
  board_.Strike(block, happened);
  out.push_back(Struck{block, rules_.hammerTime});
  Absorb(happened, now, out);
  board_.DestroyOneBlockLater(block, now, rules_.hammerTime);
}

// The first pick, its undoing, or the second pick, which is held while its star shines when
// the diamonds cover the price; otherwise the two stay picked until the item ends.
void GameModel::PickForChange(uint32_t block, double now, Reports& out) {
  if (pickCnt_ == 1 && !board_.CellOf(picks_[0])) {
    out.push_back(Unpicked{picks_[0]});
    pickCnt_ = 0;
  }
  if (pickCnt_ == 0) {
    picks_[0] = block;
    pickCnt_ = 1;
    out.push_back(Picked{block, false});
    return;
  }
  if (pickCnt_ != 1) return;
  if (picks_[0] == block) {
    pickCnt_ = 0;
    out.push_back(Unpicked{block});
    return;
  }
  picks_[1] = block;
  pickCnt_ = 2;
  out.push_back(Picked{block, true});
  if (values_.diamonds < rules_.change.For(values_.changeUses)) return;
  board_.Hold(block, true);
  swapAt_ = now + static_cast<double>(rules_.starTime);
  out.push_back(SwapComing{block, rules_.starTime});
}

// The swap, once the second pick has shone: paid for only now, and only while both picked
// blocks are still on the board at rest. Otherwise nothing is charged and the picks go.
void GameModel::Swap(double now, Reports& out) {
  ReleaseSwap();
  const int32_t price = rules_.change.For(values_.changeUses);
  if (!AtRest(picks_[0]) || !AtRest(picks_[1]) || values_.diamonds < price) {
    pickCnt_ = 0;
    out.push_back(PicksDropped{});
    return;
  }
  values_.diamonds -= price;
  out.push_back(Paid{Item::Change, price, values_.diamonds});
  ++values_.changeUses;
  const BoardCell a = *board_.CellOf(picks_[0]);
  const BoardCell b = *board_.CellOf(picks_[1]);
  EndItem(true, out);
  BoardHappenings& happened = Scratch();
  board_.Switch2Block(a, b, now, happened);
  Absorb(happened, now, out);
}

void GameModel::ReleaseSwap() {
  if (!swapAt_) return;
  swapAt_.reset();
  board_.Hold(picks_[1], false);
}

void GameModel::EndItem(bool used, Reports& out) {
  EndItem(item_, used, out);
}

void GameModel::EndItem(Item reported, bool used, Reports& out) {
  item_ = Item::None;
  pickCnt_ = 0;
  out.push_back(ItemEnded{reported, used});
}

void GameModel::CancelItem(Item item, Reports& out) {
  ReleaseSwap();
  EndItem(item, false, out);
  if (IsGameOver()) out.push_back(GameOver{});
}

bool GameModel::StartFrom(const StartOffer& offer, Reports& out) {
  if (values_.diamonds < offer.price) return false;
  values_.diamonds -= offer.price;
  values_.current = offer.value;
  out.push_back(Paid{Item::None, offer.price, values_.diamonds});
  return true;
}

void GameModel::NewGame(DealSource& deal, Reports& out) {
  values_.hammerUses = 0;
  values_.changeUses = 0;
  values_.gameHighest = 2;
  values_.current = 2;
  values_.next = Deal(deal);
  if (item_ != Item::None) {
    ReleaseSwap();
    EndItem(false, out);
  }
  ClearBoard();
  values_.combo = 0;
  quietCombo_ = false;
}
