/*
 * Spawns a program and leaves a detached thread to wait for its end.
 */
#include "platform/desktop/Launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

bool platform::Launch(std::vector<std::string> command, std::function<void(bool succeeded)> onExit) {
    std::vector<char*> arguments;
    // The pointers refer into command, which outlives the spawn call; the list has to end with a
    // null.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    std::thread([child, onExit = std::move(onExit)] {
        int status = 0;
        // Waiting also reaps the child, which would otherwise remain as a zombie. Death by a
        // signal counts as failure.
        const bool waited = waitpid(child, &status, 0) == child;
        if (onExit) onExit(waited && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return true;
}
