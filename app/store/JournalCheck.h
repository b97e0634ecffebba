#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace upmerge::app {

// Reads the write-ahead journal of the store file `file` (its "-wal") and the journal's index
// (its "-shm") as a killed or closed run left them, before SQLite opens the file: SQLite reads a
// journal up to its first frame that does not check out and silently drops the rest. Returns
// what was found when the journal holds commits that cannot be read (a damaged header, a frame
// with a bad checksum, a journal cut short or gone while its index still counts its commits);
// none when every commit can be read, or when all of them are already in the file.
std::optional<std::string> FindJournalDamage(const std::filesystem::path& file);

// How many bytes of journal the index of `file`'s journal counts as written (0 after it was
// emptied); none when there is no sound index.
std::optional<uint64_t> JournalBytesIndexed(const std::filesystem::path& file);

}  // namespace upmerge::app
