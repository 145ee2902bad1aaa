#include "run_tool.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#ifndef MIRVAL16_TOOL
#error "MIRVAL16_TOOL must name the tool to test"
#endif

// Passed on as it stands at the start of the child, so a variable set earlier with setenv reaches
// the tool.
extern char** environ;

namespace tooltest {

namespace {

std::string slurp(const std::filesystem::path& path) {
  std::string text(std::filesystem::file_size(path), '\0');
  std::ifstream in(path, std::ios::binary);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
}

// Files of one run, removed afterwards.
struct Scratch {
  std::filesystem::path directory;
  Scratch() {
    // The process id keeps test programs running side by side apart, the counter the runs within
    // one of them.
    static std::atomic<int> counter{0};
    directory =
        std::filesystem::temp_directory_path() /
        ("mirval16-tool-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(directory);
  }
  ~Scratch() {
    // Taking an error code keeps the destructor from throwing, which would end the program during
    // unwinding.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
};

}  // namespace

Run runTool(const std::vector<std::string>& args, std::string_view input,
            const char* standardOutput, const char* standardInput) {
  Scratch scratch;
  const std::filesystem::path in =
      standardInput != nullptr ? std::filesystem::path(standardInput) : scratch.directory / "in";
  const std::filesystem::path out =
      standardOutput != nullptr ? std::filesystem::path(standardOutput) : scratch.directory / "out";
  const auto err = scratch.directory / "err";
  if (standardInput == nullptr) {
    std::ofstream file(in, std::ios::binary);
    file.write(input.data(), static_cast<std::streamsize>(input.size()));
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  const int outFlags = standardOutput != nullptr ? O_WRONLY : O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), outFlags, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::string tool = MIRVAL16_TOOL;
#ifdef MIRVAL16_TOOL_EMULATOR
  // A cross build: the emulator runs the tool (its path is the emulator's
  // first argument), as CTest runs the other tests.
  std::vector<std::string> copies{MIRVAL16_TOOL_EMULATOR, tool};
  tool = copies.front();
#else
  std::vector<std::string> copies{tool};
#endif
  copies.insert(copies.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : copies) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    throw std::runtime_error("cannot start " + tool);
  }
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0) {
    if (errno != EINTR) {
      throw std::runtime_error("cannot wait for " + tool);
    }
  }
  return {standardOutput != nullptr ? std::string() : slurp(out), slurp(err),
          WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1};
}

}  // namespace tooltest
