/*
 * Runs the content checks from the command line, prints the report lines, then the problems and
 * their count, and tells the caller through the exit code whether there were any.
 */
#include "check/ContentCheck.h"
#include "engine/Engine.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace velmora;

    CLI::App app("Checks the compiled content for broken references and other silent mistakes.");
    std::vector<std::string> topics;
    // A name that is not among the topics is refused while parsing, before the engine starts.
    app.add_option("topics", topics, "What to check; everything by default")
        ->check(CLI::IsMember(ContentCheck::Topics()));
    // The macro returns from main by itself on a bad argument, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        // The engine lives until the end of the block, so it is there for the tables and the whole
        // run.
        const Engine engine({.seed = 1});
        DM::Create();
        std::vector<std::string> report;
        const std::vector<std::string> problems = ContentCheck::Run(topics, &report);
        for (const std::string& line : report)
            std::cout << line << '\n';
        for (const std::string& problem : problems)
            std::cout << problem << '\n';
        std::cout << "Problems: " << problems.size() << '\n';
        // Code 0 means that no problem was found; problems and a run broken off by an exception
        // both give 1.
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "velmora-check: " << error.what() << '\n';
        return 1;
    }
}
