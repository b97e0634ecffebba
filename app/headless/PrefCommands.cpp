#include <string>
#include <vector>

#include "app/headless/Commands.h"
#include "app/headless/JsonLine.h"
#include "app/headless/ScriptLine.h"
#include "app/headless/Session.h"
#include "engine/Prefs.h"
#include "game/board/GameManager.h"
#include "game/profile/UserManager.h"
#include "game/profile/UtilsLists.h"

namespace upmerge::app {
namespace {

constexpr int kRoadCount = 5;

engine::PrefsStore& Store(Session& session) {
  return session.host.prefs();
}

void Usage(const char* usage) {
  throw ScriptError(std::string("usage: ") + usage);
}

// A pref command's write is committed at once: it fails, as a line error, when it cannot be. A
// running game writes its next board and undo whole: its writers leave out the roads that did
// not change since they last wrote, which the store may no longer hold.
void Commit(Session& session) {
  if (UserManager::Ins) UserManager::Ins->ForgetStoredBoard();
  if (GameManager::Ins) GameManager::Ins->ForgetStoredUndo();
  engine::PrefsStore& store = Store(session);
  if (!store.Commit()) throw ScriptError("cannot save: " + store.CommitError().value_or(""));
}

// pref set int|float|string KEY VALUE; a text value runs to the end of the line.
void Set(Session& session, const ScriptLine& line) {
  const char* usage = "pref set int|float|string KEY VALUE";
  // Three arguments are enough for a string: "pref set string k" stores an empty text. The number
  // types need a fourth, checked below.
  if (line.ArgCount() < 3) Usage(usage);
  const std::string& type = line.Arg(1);
  const std::string& key = line.Arg(2);
  if (type == "string") {
    // Taken from the line's text rather than its words, so runs of blanks inside the value
    // survive.
    Store(session).SetString(key, line.TextFrom(3));
  } else if (line.ArgCount() != 4) {
    Usage(usage);
  } else if (type == "int") {
    Store(session).SetInt(key, ParseInt(line.Arg(3), "an integer"));
  } else if (type == "float") {
    Store(session).SetFloat(key, ParseFloat(line.Arg(3), "a finite number"));
  } else {
    throw ScriptError("unknown value type: " + type);
  }
  Store(session).Flush();
  Commit(session);
}

void Delete(Session& session, const ScriptLine& line) {
  if (line.ArgCount() != 2) Usage("pref del KEY");
  Store(session).Delete(line.Arg(1));
  Store(session).Flush();
  Commit(session);
}

// One road of the stored board: comma-separated values from row 0 down, or "-" for an empty
// road, stored as the single value 0.
std::vector<float> ParseRoad(const std::string& word) {
  if (word == "-") return {0};
  std::vector<float> road;
  for (size_t start = 0;;) {
    const size_t comma = word.find(',', start);
    // For "4,8" the items start at 0 and 2. At the last item comma is npos, and the huge count
    // that results is clipped by substr to the end of the word.
    const std::string item = word.substr(start, comma - start);
    // Refuses "4,,8" and also "4,", where start equals the word's length and substr gives an empty
    // text.
    if (item.empty()) throw ScriptError("not a road: " + word);
    road.push_back(ParseFloat(item, "a block value"));
    if (comma == std::string::npos) return road;
    start = comma + 1;
  }
}

void Board(Session& session, const ScriptLine& line) {
  if (line.ArgCount() != 1 + kRoadCount) Usage("pref board R0 R1 R2 R3 R4");
  std::vector<std::vector<float>> board;
  for (int road = 0; road < kRoadCount; ++road) {
    // Every road is parsed before the store is touched, so a bad road leaves the stored board as
    // it was. Road 0 is argument 1.
    board.push_back(ParseRoad(line.Arg(static_cast<size_t>(road) + 1)));
  }
  Utils::Set2DFloatList(Store(session), board, "blockInfoList");
  Commit(session);
}

nlohmann::ordered_json ValueJson(const engine::PrefValue& value) {
  if (const auto* f = std::get_if<float>(&value)) return static_cast<double>(*f);
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  return std::get<std::string>(value);
}

void DumpAll(Session& session, const ScriptLine& line) {
  if (line.ArgCount() != 1) Usage("pref dump");
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  for (const auto& [key, value] : Store(session).All()) {
    all[key] = {{"type", engine::TypeName(engine::TypeOf(value))}, {"value", ValueJson(value)}};
  }
  session.PrintLine(JsonLine(all));
}

struct PrefCommand {
  const char* name;
  void (*run)(Session&, const ScriptLine&);
};

// Pref guarantees its handlers no more than the one argument it matched here, so each checks the
// line's count itself.
constexpr PrefCommand kPrefCommands[] = {
    {"set", Set}, {"del", Delete}, {"board", Board}, {"dump", DumpAll}};

}  // namespace

void Pref(Session& session, const ScriptLine& line) {
  for (const PrefCommand& command : kPrefCommands) {
    if (line.Arg(0) == command.name) return command.run(session, line);
  }
  throw ScriptError("unknown pref command: " + line.Arg(0));
}

}  // namespace upmerge::app
