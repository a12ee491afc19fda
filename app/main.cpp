/*
 * Parses the command line, runs the game with the options and turns each outcome into an exit
 * code. Bad arguments print the reason and the usage to the error stream, while a request for help
 * prints the usage to standard output and returns 0.
 */
#include <exception>
#include <iostream>
#include <string>

#include "app/CommandLine.hpp"
#include "app/GameApp.hpp"
#include "engine/Debug.hpp"

int main(int argc, char** argv) {
    using Tallowick::Wrenfall::CommandLine;
    const CommandLine::Result parsed = CommandLine::Parse(argc, argv);
    if (!parsed.options) {
        std::cerr << "wrenfall: " << parsed.error << "\n" << CommandLine::Usage();
        return CommandLine::badUsageExitCode;
    }
    if (parsed.options->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    try {
        return Tallowick::Wrenfall::GameApp(*parsed.options).Run();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("wrenfall: stopped by an error: ") + e.what());
    } catch (...) {
        engine::Debug::LogError("wrenfall: stopped by an unknown error");
    }
    // Reached only after a caught exception, since the try block otherwise returns the game's own
    // code.
    return Tallowick::Wrenfall::GameApp::failureExitCode;
}
