// The journal's layout is SQLite's documented file format: a 32-byte header, then frames of a
// 24-byte header and one page each, every frame carrying a running checksum of all before it;
// the index starts with two copies of a 48-byte header in the machine's byte order, followed by
// the count of frames already copied into the file.

#include "app/store/JournalCheck.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace upmerge::app {
namespace {

namespace fs = std::filesystem;

constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kMagic = 0x377f0682;  // its lowest bit: checksums of big-endian words
constexpr uint32_t kVersion = 3007000;

std::string ReadAll(const fs::path& path, bool& exists) {
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t BigEndian(const std::string& bytes, size_t at) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | uint32_t{b[3]};
}

uint32_t LittleEndian(const std::string& bytes, size_t at) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return uint32_t{b[3]} << 24 | uint32_t{b[2]} << 16 | uint32_t{b[1]} << 8 | uint32_t{b[0]};
}

uint32_t Native(const std::string& bytes, size_t at) {
  uint32_t word = 0;
  std::memcpy(&word, bytes.data() + at, sizeof word);
  return word;
}

using Checksum = std::array<uint32_t, 2>;

// Reads the 32-bit word at a place, in one byte order.
using WordReader = uint32_t (*)(const std::string& bytes, size_t at);

// SQLite's running checksum over `size` bytes (a multiple of 8) at `at`, read as words.
Checksum Add(Checksum sum, const std::string& bytes, size_t at, size_t size, WordReader word) {
  for (size_t i = at; i < at + size; i += 8) {
    const uint32_t first = word(bytes, i);
    const uint32_t second = word(bytes, i + 4);
    sum[0] += first + sum[1];
    sum[1] += second + sum[0];
  }
  return sum;
}

// What the index says of the journal, when it is a sound index.
struct Index {
  uint32_t pageSize = 0;
  uint32_t frames = 0;      // frames of the last commit
  uint32_t backfilled = 0;  // frames already copied into the file
  std::string salt;         // the journal's salt, as its header holds it
};

std::optional<Index> ReadIndex(const fs::path& path) {
  bool exists = false;
  const std::string shm = ReadAll(path, exists);
  constexpr size_t kCopy = 48;
  if (shm.size() < 2 * kCopy + 4 || shm.compare(0, kCopy, shm, kCopy, kCopy) != 0) {
    return std::nullopt;
  }
  const bool initialised = shm[12] != 0;
  const Checksum sum = Add({0, 0}, shm, 0, 40, Native);
  if (Native(shm, 0) != kVersion || !initialised || sum[0] != Native(shm, 40) ||
      sum[1] != Native(shm, 44)) {
    return std::nullopt;
  }
  uint16_t pageSize = 0;
  std::memcpy(&pageSize, shm.data() + 14, sizeof pageSize);
  const uint32_t page = pageSize == 1 ? 65536 : pageSize;  // 65536 does not fit its field
  return Index{page, Native(shm, 16), Native(shm, 2 * kCopy), shm.substr(32, 8)};
}

// The journal as SQLite would read it.
struct Journal {
  bool exists = false;
  size_t size = 0;
  bool headerSound = false;
  std::string salt;
  uint32_t readable = 0;  // frames up to the last commit SQLite would read
  uint32_t frames = 0;    // whole frames in the file
  uint32_t firstBad = 0;  // the first whole frame that does not check out, 1-based; 0: none
  bool committedAfterBad = false;  // a commit of this journal lies beyond that frame
};

Journal ReadJournal(const fs::path& path) {
  Journal journal;
  const std::string wal = ReadAll(path, journal.exists);
  journal.size = wal.size();
  if (wal.size() < kHeaderSize) return journal;
  const uint32_t magic = BigEndian(wal, 0);
  const uint32_t pageSize = BigEndian(wal, 8);
  const WordReader word = (magic & 1) != 0 ? BigEndian : LittleEndian;
  const Checksum headerSum = Add({0, 0}, wal, 0, 24, word);
  journal.headerSound = (magic & ~1u) == kMagic && BigEndian(wal, 4) == kVersion &&
                        pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0 &&
                        headerSum[0] == BigEndian(wal, 24) && headerSum[1] == BigEndian(wal, 28);
  if (!journal.headerSound) return journal;
  journal.salt = wal.substr(16, 8);
  const size_t frameSize = kFrameHeaderSize + pageSize;
  journal.frames = static_cast<uint32_t>((wal.size() - kHeaderSize) / frameSize);
  Checksum sum = headerSum;
  for (uint32_t n = 1; n <= journal.frames; ++n) {
    const size_t at = kHeaderSize + (n - 1) * frameSize;
    const bool ours = wal.compare(at + 8, 8, journal.salt) == 0;
    const bool commit = BigEndian(wal, at + 4) != 0;
    if (journal.firstBad == 0) {
      sum = Add(Add(sum, wal, at, 8, word), wal, at + kFrameHeaderSize, pageSize, word);
      const bool sound = ours && BigEndian(wal, at) != 0 && sum[0] == BigEndian(wal, at + 16) &&
                         sum[1] == BigEndian(wal, at + 20);
      if (!sound) {
        journal.firstBad = n;
      } else if (commit) {
        journal.readable = n;
      }
    } else if (ours && commit) {
      journal.committedAfterBad = true;  // frames of older journals carry other salts
    }
  }
  return journal;
}

std::string Frames(uint32_t n) {
  return std::to_string(n) + (n == 1 ? " frame" : " frames");
}

}  // namespace

std::optional<std::string> FindJournalDamage(const fs::path& file) {
  const Journal journal = ReadJournal(file.string() + "-wal");
  const std::optional<Index> index = ReadIndex(file.string() + "-shm");
  // Only commits not yet copied into the file can be lost; the index counts them.
  const bool indexCounts = index && index->frames > index->backfilled;
  if (indexCounts) {
    const std::string counted = "its index counts " + Frames(index->frames) + " of commits";
    if (!journal.exists) return "the journal is gone, while " + counted;
    if (journal.size == 0) return "the journal is empty, while " + counted;
    if (!journal.headerSound) return "the journal's header is damaged, and " + counted;
    if (journal.salt != index->salt) return "the journal is not the one its index describes";
    if (journal.readable < index->frames) {
      const std::string why =
          journal.firstBad != 0 && journal.firstBad <= index->frames
              ? "frame " + std::to_string(journal.firstBad) + " has a bad checksum"
              : "it is cut short after " + Frames(journal.frames);
      return "only " + Frames(journal.readable) + " of the journal can be read (" + why +
             "), while " + counted;
    }
    return std::nullopt;
  }
  if (index) return std::nullopt;  // every commit is in the file
  // No index to go by: what no run of SQLite leaves behind.
  if (journal.size > 0 && !journal.headerSound) {
    return "the journal's header is damaged";
  }
  if (journal.committedAfterBad) {
    return "frame " + std::to_string(journal.firstBad) +
           " of the journal has a bad checksum, and commits follow it";
  }
  return std::nullopt;
}

std::optional<uint64_t> JournalBytesIndexed(const fs::path& file) {
  const std::optional<Index> index = ReadIndex(file.string() + "-shm");
  if (!index) return std::nullopt;
  if (index->frames == 0) return 0;
  return kHeaderSize + uint64_t{index->frames} * (kFrameHeaderSize + index->pageSize);
}

}  // namespace upmerge::app
