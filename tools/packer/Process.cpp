/*
 * Starts a child with its output and errors sent into one pipe, reads that pipe to its end and
 * then collects the exit status.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace packer {
namespace {

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<size_t>(count));
    }
    return text;
}

}  // namespace

std::string Run(Command command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends;
    // Close-on-exec keeps the pipe out of children that other threads start, whose copies would
    // hold it open. The dup2 copies below lack the flag, so this child keeps its output.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "no pipe");
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // While the parent holds a writing end, reading cannot reach the end. Reading comes before
    // waiting, since a child blocks once the pipe is full.
    close(writeEnd);
    std::string printed = ReadToEnd(readEnd);
    close(readEnd);
    // Checked after both ends are closed, so a failed start leaves no descriptor open.
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);

    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed: " + printed);
    }
    return printed;
}

}  // namespace packer
