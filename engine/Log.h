#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

// The runtime's log: one line per call, text as given, delivered to every sink in order.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  void Info(const std::string& line) { Write(LogLevel::Info, line); }
  void Error(const std::string& line) { Write(LogLevel::Error, line); }
  void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }

 private:
  void Write(LogLevel level, const std::string& line) {
    for (auto& sink : sinks_) sink(level, line);
  }
  std::vector<Sink> sinks_;
};

// A condition checked again and again (every frame, every retry) that the log tells of only when
// it changes: one line when it starts, or when its line reads differently, and one when it ends,
// rather than one at every check.
class ConditionLog {
 public:
  // The condition holds, as `line` tells: writes `line` at `level` unless it was the last one.
  void Holds(Log& log, LogLevel level, const std::string& line);
  // The condition does not hold: true at the first call after it held, when the caller writes
  // the line that it ended.
  bool Ended();

 private:
  std::optional<std::string> line_;
};

// A sink that keeps the lines, for tests and for the headless state dump.
class LogRecorder {
 public:
  explicit LogRecorder(Log& log) {
    log.AddSink([this](LogLevel level, const std::string& line) {
      lines_.push_back(line);
      if (level == LogLevel::Error) errors_.push_back(line);
    });
  }
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  bool Contains(const std::string& line) const;
  int Count(const std::string& line) const;
  std::vector<std::string> TakeLines() {
    std::vector<std::string> out;
    out.swap(lines_);
    errors_.clear();
    return out;
  }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace engine
