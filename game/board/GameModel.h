#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "game/board/BoardModel.h"
#include "game/profile/BlockTiers.h"
#include "game/profile/ItemPrices.h"
#include "game/profile/StartOffers.h"

// The durations and prices of a game, from the configuration.
struct GameRules {
  float sendMoveTime = 0.4f;
  float mergeMoveTime = 0.2f;
  float hammerTime = 1.0f / 3;  // the hammer's blow, until the struck block goes
  float starTime = 1.0f / 3;    // a swap's second pick shines this long before the swap
  float belowAreaDelay = 0.5f;  // blocks below a risen block area go this much later
  int32_t sendsPerInterstitial = 25;
  ItemPrice hammer = kHammerPrice;
  ItemPrice change = kChangeItemPrice;
};

// The values around the board: the blocks dealt, the tier, the diamonds and the counts.
struct GameValues {
  float current = 2;
  float next = 4;
  int32_t basePow = 1;
  float gameHighest = 2;
  int32_t diamonds = 0;
  int32_t hammerUses = 0;
  int32_t changeUses = 0;
  int32_t combo = 0;  // merging passes of the chain under way
  int32_t sends = 0;  // sends since the last interstitial
  bool operator==(const GameValues&) const = default;
};

// The whole game as a plain, copyable value: the board (BoardModel) and everything around it
// that the rules decide.
//
//   - Values: the current and next block, the base power and the game's highest block, the
//     diamonds (given to the model, which reports what it spends), the item use counts of the
//     game, the combo and the sends towards an advert. GetValues() reads them, SetValues() hands
//     them in (the screen keeps them in the profile and hands them in before each operation; the
//     simulator leaves them to the model).
//   - Dealing: every new value is drawn from a DealSource passed to the operation that deals
//     (Send, NewGame); DealOdds() lists the values the next deal can take with their odds.
//   - Operations take the game time in seconds and append what happened, in order, to a list
//     of Report (one struct per kind, in a variant): Send, Place + SettleRestored (a saved board),
//     UseItem, Pick (a tap on a block by id while an item is in use), CancelItem, NewGame,
//     StartFrom (a bought start value), and RunDue (the steps of the chain and of the items
//     whose time has come; NextDue() says when).
//   - Queries: RoadTakes (whether a road takes a value), Preview (what a send would do, tried
//     on a copy), IsGameOver, Board().
//   - Copy the model to try a move or to keep a state to return to (undo): a copy carries the
//     steps still due, and assigning it back restores the game exactly.
class GameModel {
 public:
  enum class Item : int32_t { None = 0, Hammer = 1, Change = 2 };

  using Rules = GameRules;
  using Values = GameValues;

  // A uniform draw of 0..count-1 for a deal.
  class DealSource {
   public:
    virtual int32_t Draw(int32_t count) = 0;

   protected:
    ~DealSource() = default;
  };

  // Deals from any source with Range(min, maxExclusive), as the game's random source has; the
  // screen's game and the simulator draw from the world's seeded source this way.
  template <class Source>
  class RangeDeal final : public DealSource {
   public:
    explicit RangeDeal(Source& source) : source_(source) {}
    int32_t Draw(int32_t count) override { return source_.Range(0, count); }

   private:
    Source& source_;
  };

  // A deal that always draws `r`: a search tries each outcome of DealOdds() with it.
  class FixedDeal final : public DealSource {
   public:
    explicit FixedDeal(int32_t r) : r_(r) {}
    int32_t Draw(int32_t /*count*/) override { return r_; }

   private:
    int32_t r_;
  };

  struct DealOdd {
    float value = 0;
    double probability = 0;
  };

  // What a send would do, as a copy of the model played to the end of its chain shows it.
  struct SendPreview {
    bool taken = false;
    int32_t blocksAfter = 0;  // blocks on the board once the chain has settled
    float scoreAfter = 0;
    float highestAfter = 0;
    int32_t touching = 0;    // equal blocks beside the cell the block lands in (or doubles in)
    int32_t roadLength = 0;  // blocks in the road before the send
    bool gameOverAfter = false;
  };

  // The reports, one type per kind of happening.
  struct BoardStep {  // a step of the board: a block placed, merged, moved, counted, removed
    BoardHappening happening;
  };
  struct Dealt {  // a send was taken: the values rolled, `current` is the one now held
    float current = 0;
    float next = 0;
  };
  struct InterstitialDue {};  // this send is one more lot of sends towards an advert
  struct Combo {              // a chain of `count` merging passes ended: the banner shows it
    int32_t count = 0;
  };
  struct AreaRose {  // the game entered a new tier: the dealt values start at 2^basePow
    int32_t basePow = 1;
  };
  struct GameOver {};  // the board was counted dead
  struct ItemTaken {
    Item item = Item::None;
  };
  struct Paid {  // diamonds spent on `item` (None: a start value); `diamonds` are left
    Item item = Item::None;
    int32_t price = 0;
    int32_t diamonds = 0;
  };
  struct ItemEnded {  // the item took effect (`used`) or was cancelled
    Item item = Item::None;
    bool used = false;
  };
  struct Struck {  // the hammer hit `block`, which goes `seconds` later
    uint32_t block = 0;
    float seconds = 0;
  };
  struct Picked {  // `block` was picked for the change item; `second` for the second pick
    uint32_t block = 0;
    bool second = false;
  };
  struct Unpicked {  // the pick of `block` was undone
    uint32_t block = 0;
  };
  struct SwapComing {  // the second pick `block` is held `seconds`, then the blocks swap
    uint32_t block = 0;
    float seconds = 0;
  };
  struct PicksDropped {};  // the picked blocks moved or went before the swap: pick again
  using Report =
      std::variant<BoardStep, Dealt, InterstitialDue, Combo, AreaRose, GameOver, ItemTaken, Paid,
                   ItemEnded, Struck, Picked, Unpicked, SwapComing, PicksDropped>;
  using Reports = std::vector<Report>;

  explicit GameModel(const Rules& rules = Rules());

  const Rules& GetRules() const { return rules_; }
  // Makes this model a trial of moves: it reports no steps of the board, which nobody plays
  // back, only what the game makes of them.
  void MakeTrial() { trial_ = true; }
  const Values& GetValues() const { return values_; }
  void SetValues(const Values& values) { values_ = values; }
  const BoardModel& Board() const { return board_; }
  Item ItemInUse() const { return item_; }
  // The picked blocks of the change item, in pick order.
  std::vector<uint32_t> Picks() const;

  // Dealing.
  float Deal(DealSource& source) const;
  std::array<DealOdd, tiers::kDealtPowSpan> DealOdds() const;

  // Queries.
  bool RoadTakes(int32_t road, float value) const;
  bool RoadTakes(int32_t road) const { return RoadTakes(road, values_.current); }
  SendPreview Preview(int32_t road) const;
  // The same, tried on `trial` with its reports in `reports`: a player that keeps both from
  // move to move tries its sends without allocating.
  SendPreview Preview(int32_t road, GameModel& trial, Reports& reports) const;
  // The same for every road at once: what holds for all roads alike is found once.
  std::array<SendPreview, BoardModel::kRoadCount> PreviewRoads(GameModel& trial,
                                                               Reports& reports) const;
  bool IsGameOver() const { return board_.IsGameOver(values_.current); }
  std::optional<double> NextDue() const;

  // The player's send of the current block up `road`. Refused (false, nothing reported) while
  // an item is in use, a block moves, or the road does not take the block.
  bool Send(int32_t road, double now, DealSource& deal, Reports& out);
  // A block of `value` in the next row of `road`, without a roll or a count: at rest (a saved
  // block), or `flying` in and merging when it lands.
  void Place(int32_t road, float value, bool flying, double now, Reports& out);
  // Holds a block still, or lets it go.
  void Hold(uint32_t block, bool held);
  // A block taken off the board; the gap closes and a merge pass follows.
  void Remove(uint32_t block, double now, Reports& out);
  // Empties the board and drops every step still due; the item in use ends without a report.
  void ClearBoard();
  // A restored board settles as a chain would, without a combo banner.
  void SettleRestored(double now, Reports& out);
  // One merge pass now; when it merges, the chain goes on.
  void RunPass(double now, Reports& out);
  // Runs every step whose time has come by `now`, each as it falls due.
  void RunDue(double now, Reports& out);
  // Runs every step to the end, each at its own time.
  void Settle(Reports& out);

  // Items. UseItem takes one up (the item button has checked the price); Pick is a tap on a
  // block while it is in use; CancelItem ends the use unused, reported as `item`'s, then tests
  // for game over (a dead board reopens its dialog).
  void UseItem(Item item, Reports& out);
  bool Pick(uint32_t block, double now, Reports& out);
  void CancelItem(Item item, Reports& out);

  // A new game's first block bought in the start-from chooser: pays the offer's price and makes
  // its value the current block. Refused (false, nothing changes) when the diamonds fall short.
  bool StartFrom(const StartOffer& offer, Reports& out);

  // A new game: the counts restart, the board empties, the current block is 2 and the next is
  // dealt (read them in GetValues()); an item in use is cancelled (without a game-over test).
  void NewGame(DealSource& deal, Reports& out);

 private:
  // Whether a send that lands beside no equal block merges nothing anywhere (the board is
  // settled, the next pass finds nothing, no swap is coming), and the board's tally now.
  struct Calm {
    bool still = false;
    BoardModel::Tally now;
  };
  Calm CalmNow() const;
  void Preview(int32_t road, const Calm& calm, GameModel& trial, Reports& reports,
               SendPreview& preview) const;
  // Fills the rest of `preview` without trying the send when it only lands; false otherwise.
  bool OnlyLands(int32_t road, const Calm& calm, SendPreview& preview) const;
  void PickForHammer(uint32_t block, double now, Reports& out);
  void PickForChange(uint32_t block, double now, Reports& out);
  void Swap(double now, Reports& out);
  void EndItem(bool used, Reports& out);
  void EndItem(Item reported, bool used, Reports& out);
  void ReleaseSwap();
  bool AtRest(uint32_t block) const;
  // The board's happenings as reports, with what the game makes of them: the tier and its
  // removals at a count, the game-over test, the combo at the end of a pass. Empties
  // `happened`, so that a copy of the model carries none.
  void Absorb(BoardHappenings& happened, double now, Reports& out);
  void Counted(float highest, double now, Reports& out);
  // The emptied list an operation gathers the board's happenings in.
  BoardHappenings& Scratch();

  Rules rules_;
  BoardModel board_;
  Values values_;
  Item item_ = Item::None;
  std::array<uint32_t, 2> picks_{};
  int32_t pickCnt_ = 0;
  std::optional<double> swapAt_;  // when the held second pick swaps
  bool quietCombo_ = false;       // the chain that settles a restored board shows no combo
  bool trial_ = false;
  BoardHappenings scratch_;  // what the board reports, kept so that its room is reused
};
