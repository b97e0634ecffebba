#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "app/StoreTempDir.h"

namespace program_test {

// The real program (UPMERGE_BIN), run through the shell with its output caught in files.
struct Program {
  int status = -1;
  std::string out;
  std::string err;
};

inline bool HaveProgram() {
  return std::getenv("UPMERGE_BIN") != nullptr;
}

// Runs the program file `bin`; `shell` runs before it in the same shell (a ulimit, say).
inline Program RunProgramAt(const std::string& bin, const std::string& args,
                            const std::string& input = "", const std::string& shell = "") {
  store_test::TempDir dir;
  store_test::WriteBytes(dir.Path() / "in", input);
  const std::string command = shell + " exec '" + bin + "' " + args + " <'" + (dir / "in") +
                              "' >'" + (dir / "out") + "' 2>'" + (dir / "err") + "'";
  const int raw = std::system(command.c_str());
  Program program;
  program.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  program.out = store_test::ReadBytes(dir.Path() / "out");
  program.err = store_test::ReadBytes(dir.Path() / "err");
  return program;
}

inline Program RunProgram(const std::string& args, const std::string& input = "",
                          const std::string& shell = "") {
  const char* bin = std::getenv("UPMERGE_BIN");
  return bin ? RunProgramAt(bin, args, input, shell) : Program{};
}

}  // namespace program_test
