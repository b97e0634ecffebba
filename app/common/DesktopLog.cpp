/*
 * Receives log lines through a sink and writes them to a size-limited file and, for errors or when
 * verbose, the console. `path_` doubles as the switch for the file: Broken reports the failure and
 * clears it, after which Write serves the console alone. `size_` follows the file's length so that
 * Write need not ask the file system for each line.
 */
#include "app/common/DesktopLog.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/common/Environment.h"

namespace upmerge::app {

namespace fs = std::filesystem;

DesktopLog::DesktopLog(const std::optional<fs::path>& folder, bool verbose, std::ostream& console,
                       uintmax_t rotateBytes)
    : verbose_(verbose), console_(console), rotateBytes_(rotateBytes) {
  if (!folder) return;
  path_ = *folder / "upmerge.log";
  std::error_code ec;
  fs::create_directories(*folder, ec);
  if (ec) {
    Broken(ec.message());
  } else if (!Open()) {
    Broken(std::strerror(errno));
  }
}

void DesktopLog::Attach(engine::Log& log) {
  log.AddSink([this](engine::LogLevel level, const std::string& line) { Write(level, line); });
}

bool DesktopLog::Open() {
  std::error_code ec;
  const uintmax_t size = fs::file_size(*path_, ec);
  if (!ec && size >= rotateBytes_) Rotate();
  file_.open(*path_, std::ios::app);
  if (!file_) return false;
  // A missing file (`ec` set) or one that was due for rotation counts from zero; otherwise
  // appending goes on from the present length.
  size_ = ec || size >= rotateBytes_ ? 0 : size;
  return true;
}

void DesktopLog::Rotate() {
  // Closed first, because Open cannot open a stream that is already open.
  file_.close();
  std::error_code ec;
  fs::rename(*path_, fs::path(*path_) += ".1", ec);
}

void DesktopLog::Broken(const std::string& what) {
  console_ << "upmerge: cannot write the log file " << path_->string() << ": " << what << '\n';
  path_.reset();
}

void DesktopLog::Write(engine::LogLevel level, const std::string& line) {
  const bool error = level == engine::LogLevel::Error;
  if (error || verbose_) console_ << line << '\n';
  if (!path_) return;
  const std::string entry =
      LocalTimeText("%Y-%m-%d %H:%M:%S") + (error ? " error: " : " ") + line + '\n';
  // With a limit of 524288, a 100-byte entry at size 524200 rotates first. An entry larger than
  // the whole limit still goes into an empty file, since rotating would gain nothing.
  if (size_ + entry.size() > rotateBytes_ && size_ > 0) {
    Rotate();
    if (!Open()) return Broken(std::strerror(errno));
  }
  // The flush brings a write error out now, for the next check, and keeps the line if the program
  // dies.
  file_ << entry << std::flush;
  if (!file_) return Broken(std::strerror(errno));
  size_ += entry.size();
}

}  // namespace upmerge::app
