#pragma once
// Runs the game's own executable as a player would start it, its output kept
// in a log file, for the tests that check a whole headless run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>

namespace apptest {

struct ExecutableRun {
    int exitCode = -1; // -1 when the process did not exit normally
    std::string output;
};

#ifdef WRENFALL_EXECUTABLE
// `arguments` follow the executable; the run happens in `workingFolder` when one is given.
inline ExecutableRun RunGame(const std::string& arguments, const std::filesystem::path& log,
                             const std::filesystem::path& workingFolder = {}) {
    std::string command;
    if (!workingFolder.empty()) command = "cd \"" + workingFolder.string() + "\" && ";
    command += std::string("\"") + WRENFALL_EXECUTABLE + "\" " + arguments + " >\"" + log.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    ExecutableRun run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}
#endif

// Content faults no shipped scene may log.
inline void ExpectNoContentFaults(const std::string& output) {
    for (const char* fault : {"Exception in", "warning: Content:", "could not be built", "no such operation",
                              "unknown component type", "unknown field"})
        EXPECT_EQ(output.find(fault), std::string::npos) << fault << "\n" << output;
}

} // namespace apptest
