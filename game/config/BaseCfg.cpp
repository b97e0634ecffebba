/*
 * Parses configuration text at two levels. ForEachRecord turns a table's JSON into records and
 * hands them one at a time to the callback that Load supplies; the list parsers cut a field's text
 * with Split and read the numbers with ParseInt. Bad input is logged and skipped, so one bad
 * record or piece does not cost the others.
 */
#include "game/config/BaseCfg.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace {

// Every piece between separators, empty ones included; a text without a separator is one piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // The pieces are views into the caller's text, which must outlive them.
  std::vector<std::string_view> pieces;
  size_t begin = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, begin)) {
    pieces.push_back(text.substr(begin, at - begin));
    begin = at + 1;
  }
  // A text that ends in a separator gives an empty last piece: "1,2," yields "1", "2" and "".
  pieces.push_back(text.substr(begin));
  return pieces;
}

std::string_view Trim(std::string_view text) {
  // The cast matters: isspace is undefined for a negative char, as bytes of UTF-8 text can be.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// Accepts any record and leaves id at 0, so a record type must override this and set id, or its
// second record would count as repeated.
bool BaseCfg::Parse(const nlohmann::json& /*data*/) {
  return true;
}

std::optional<int32_t> BaseCfg::ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so the plus is removed here. Without the second test
  // "+-5" would read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // Both tests are needed: the error covers empty text and overflow such as "2147483648", the end
  // test covers trailing characters such as "12a".
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

void BaseCfg::ParseCardNumList(engine::Log& log, std::vector<CardAmount>& cardNumList,
                               const std::string& contenStr, char itemSplitChar,
                               char numSplitChar) {
  if (contenStr.find(itemSplitChar) != std::string::npos) {
    for (std::string_view piece : Split(contenStr, itemSplitChar)) {
      ParseCardNum(log, cardNumList, std::string(piece), numSplitChar);
    }
  } else if (contenStr != "0") {
    ParseCardNum(log, cardNumList, contenStr, numSplitChar);
  }
  // Entries with the same cardId are all kept, in no fixed order among themselves, as std::sort is
  // not stable.
  std::sort(cardNumList.begin(), cardNumList.end(),
            [](const CardAmount& a, const CardAmount& b) { return a.cardId < b.cardId; });
}

void BaseCfg::ParseCardNum(engine::Log& log, std::vector<CardAmount>& cardNumList,
                           const std::string& contenStr, char numSplitChar) {
  const std::vector<std::string_view> pieces = Split(contenStr, numSplitChar);
  const std::optional<int32_t> cardId = pieces.size() >= 2 ? ParseInt(pieces[0]) : std::nullopt;
  const std::optional<int32_t> amount = pieces.size() >= 2 ? ParseInt(pieces[1]) : std::nullopt;
  if (!cardId || !amount) {
    log.Error("异常");
    return;
  }
  cardNumList.push_back({*cardId, *amount});
}

void BaseCfg::ParseIntList(engine::Log& log, std::vector<int32_t>& intList,
                           const std::string& contenStr, char numSplitChar) {
  // An empty text is one empty piece and logs one error; "1,,3" appends 1 and 3 and logs one.
  for (std::string_view piece : Split(contenStr, numSplitChar)) {
    if (const std::optional<int32_t> value = ParseInt(piece)) {
      intList.push_back(*value);
    } else {
      log.Error("int list \"" + contenStr + "\": skipped \"" + std::string(piece) + "\"");
    }
  }
}

bool BaseCfg::ForEachRecord(engine::Log& log, const std::string& path, const std::string& text,
                            const std::function<const char*(const nlohmann::json&)>& add) {
  if (text.empty()) {
    log.Error("config table " + path + " is empty or missing");
    return false;
  }
  // The keys of an object of records as the file lists them, so that its records come in file
  // order (a repeated key keeps its first place, and its last record, as a parser does).
  std::vector<std::string> keys;
  const auto noteKey = [&keys](int depth, nlohmann::json::parse_event_t event,
                               const nlohmann::json& parsed) {
    if (depth == 1 && event == nlohmann::json::parse_event_t::key) {
      keys.push_back(parsed.get<std::string>());
    }
    return true;
  };
  // A parsed object iterates in sorted key order, "10" before "2", hence the noted keys. The order
  // counts because Load keeps the first record of an id.
  const nlohmann::json doc = nlohmann::json::parse(text, noteKey, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !(doc.is_array() || doc.is_object())) {
    log.Error("config table " + path + " is not a JSON array or object of records");
    return false;
  }
  int32_t number = 0;
  bool clean = true;
  const auto addOne = [&](const nlohmann::json& record) {
    ++number;
    if (const char* fault = add(record)) {
      log.Error("config table " + path + ": skipped record " + std::to_string(number) + " (" +
                fault + "): " + record.dump());
      clean = false;
    }
  };
  if (doc.is_array()) {
    for (const nlohmann::json& record : doc) addOne(record);
    return clean;
  }
  std::set<std::string> seen;
  for (const std::string& key : keys) {
    // A repeated key was noted twice but doc holds one value for it, so only its first occurrence
    // is visited.
    if (seen.insert(key).second) addOne(doc.at(key));
  }
  return clean;
}
