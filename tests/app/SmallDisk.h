#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

namespace store_test {

// What a child that cannot mount a small disk does instead.
enum class NoMount {
  Skip,           // nothing: the test is skipped
  FileSizeLimit,  // runs the body with every file it writes limited to the disk's size
};

inline constexpr int kNoSmallDisk = 77;

inline bool WriteSmallFile(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// A mount namespace of this process's own, as root or, failing that, as the root of a user
// namespace of its own.
inline bool EnterMountNamespace() {
  if (unshare(CLONE_NEWNS) != 0) {
    const std::string uid = std::to_string(getuid());
    const std::string gid = std::to_string(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    WriteSmallFile("/proc/self/setgroups", "deny");
    if (!WriteSmallFile("/proc/self/uid_map", "0 " + uid + " 1") ||
        !WriteSmallFile("/proc/self/gid_map", "0 " + gid + " 1")) {
      return false;
    }
  }
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Runs `body` in a child process that sees a tmpfs of `kib` KiB at `dir`; the child's failures
// are its own, so the result is its exit status: 0 when `body` met every expectation,
// kNoSmallDisk when no tmpfs can be mounted here and `otherwise` is Skip.
inline int WithSmallDisk(const std::string& dir, int kib, const std::function<void()>& body,
                         NoMount otherwise = NoMount::Skip) {
  const pid_t child = fork();
  if (child == 0) {
    const std::string size = "size=" + std::to_string(kib) + "k";
    if (!EnterMountNamespace() ||
        mount("upmerge-test", dir.c_str(), "tmpfs", 0, size.c_str()) != 0) {
      if (otherwise == NoMount::Skip) _exit(kNoSmallDisk);
      signal(SIGXFSZ, SIG_IGN);
      const rlim_t bytes = static_cast<rlim_t>(kib) * 1024;
      const rlimit limit{bytes, bytes};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(kNoSmallDisk);
    }
    body();
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Fills the file system of `file` up to its last byte.
inline void FillUp(const std::string& file) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const std::string chunk(4096, 'x');
  while (write(fd, chunk.data(), chunk.size()) > 0) {
  }
  while (write(fd, chunk.data(), 1) > 0) {
  }
  close(fd);
}

}  // namespace store_test

// The ending of a test that ran its body on a small disk.
#define EXPECT_SMALL_DISK_RUN(status)                                              \
  do {                                                                             \
    const int status_ = (status);                                                  \
    if (status_ == store_test::kNoSmallDisk) GTEST_SKIP() << "no small disk here"; \
    EXPECT_EQ(status_, 0) << "the child's failures are printed above";             \
  } while (false)
