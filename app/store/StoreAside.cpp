/*
 * Puts a store file and its journal files aside as one set, under a free name beside them.
 * MoveAside and CopyAside both run PutAside, which picks the name first, then handles the files
 * one by one and returns the new main name. RemoveAside takes that name to delete the set.
 */
#include "app/store/StoreAside.h"

#include "app/common/Environment.h"

namespace upmerge::app {
namespace {

namespace fs = std::filesystem;

// The empty suffix is the store file itself, so one loop treats it and SQLite's two journal files
// alike.
constexpr const char* kCompanions[] = {"", "-wal", "-shm"};

// A name beside `file` that neither the file nor its journal files would overwrite.
fs::path FreeAsideName(const fs::path& file, const char* label) {
  const std::string base = file.string() + "." + label + "-" + LocalTimeText("%Y%m%d-%H%M%S");
  // Sets put aside within the same second are told apart by a count: base, base-2, base-3.
  for (int n = 1;; ++n) {
    const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
    bool taken = false;
    for (const char* companion : kCompanions) taken = taken || fs::exists(candidate + companion);
    if (!taken) return candidate;
  }
}

enum class How { Move, Copy };

std::optional<fs::path> PutAside(const fs::path& file, const char* label, How how,
                                 std::string& error) {
  const fs::path aside = FreeAsideName(file, label);
  for (const char* companion : kCompanions) {
    const fs::path from = file.string() + companion;
    const fs::path to = aside.string() + companion;
    std::error_code ec;
    if (!fs::exists(from, ec)) continue;
    if (how == How::Move) {
      fs::rename(from, to, ec);
    } else {
      fs::copy_file(from, to, ec);
    }
    if (ec) {
      error = std::string(how == How::Move ? "cannot move " : "cannot copy ") + from.string() +
              " aside: " + ec.message();
      // The originals of a failed copy are still in place, so its partial set can go; files
      // already moved have no other copy.
      if (how == How::Copy) RemoveAside(aside);
      return std::nullopt;
    }
  }
  return aside;
}

}  // namespace

void RemoveAside(const fs::path& aside) {
  std::error_code ec;
  for (const char* companion : kCompanions) fs::remove(aside.string() + companion, ec);
}

std::optional<fs::path> MoveAside(const fs::path& file, const char* label, std::string& error) {
  return PutAside(file, label, How::Move, error);
}

std::optional<fs::path> CopyAside(const fs::path& file, const char* label, std::string& error) {
  return PutAside(file, label, How::Copy, error);
}

}  // namespace upmerge::app
