#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace wl::test {

// Runs WRITE in a child process and kills it with SIGKILL after a random moment of up to
// LONGEST_MICROSECONDS. WRITE reports each step it has finished by writing the step's number
// (an int, 0, 1, 2, ...) to the descriptor it is given, and never returns by itself. Returns
// how many steps the child reported finished before it died; checks they came in order.
inline int runAndKillAtRandom(const std::function<void(int reportFd)>& write,
                              int longestMicroseconds, std::mt19937& random) {
    int reportPipe[2];
    EXPECT_EQ(pipe(reportPipe), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(reportPipe[0]);
        write(reportPipe[1]);
        _exit(0);
    }
    EXPECT_GT(child, 0);
    close(reportPipe[1]);
    std::uniform_int_distribution<int> runMicroseconds(0, longestMicroseconds);
    std::this_thread::sleep_for(std::chrono::microseconds(runMicroseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself with status " << status;
    int step = 0;
    int reported = 0;
    while (read(reportPipe[0], &step, sizeof step) == sizeof step) {
        EXPECT_EQ(step, reported) << "steps are reported in order";
        ++reported;
    }
    close(reportPipe[0]);
    return reported;
}

}  // namespace wl::test
