/*
 * Turns the command line into either a pace run or a scripted one. Drive() parses it, lets a
 * script file add options of its own, and only then settles the data folder, the size and the
 * first record, since each may come from either place. The runner gets the script as a file
 * descriptor, and its result becomes the exit status. Failures travel up to main() as exceptions.
 */
#include "drive/Pace.h"
#include "drive/ScriptRunner.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {
namespace {

// The parser keeps references to the other fields and writes straight into them, so an object must
// stay where it was built.
struct Arguments {
    Arguments();

    DriverOptions options;
    std::string size = "540x960";
    std::filesystem::path recordFile;
    std::filesystem::path scriptFile;
    bool keepGoing = false;
    bool verbose = false;
    PaceOptions pace;
    CLI::App parser{"Plays Velmora without a display, following a script. See docs/driver.md."};
    CLI::App* paceCommand = nullptr;
};

Arguments::Arguments() {
    parser.add_option("--data-dir", options.dataFolder, "The player's files; a temporary folder by default");
    parser.add_option("--seed", options.seed, "Makes the run repeat exactly");
    parser.add_option("--size", size, "The screen in pixels")->type_name("WxH")->capture_default_str();
    parser.add_option("--language", options.language)->check(CLI::IsMember({"en", "ko"}));
    // The leading "!" makes the flag store false.
    parser.add_flag("!--no-tutorial", options.tutorials, "No tutorial starts");
    parser.add_flag("--developer", options.developer, "Offers the developer panel");
    parser.add_option("--record", recordFile, "The account's first record, as JSON");
    parser.add_flag("--keep-going", keepGoing, "Goes on after the game has logged an error, and fails at the end");
    parser.add_flag("--verbose", verbose, "Prints the whole log, not only errors");
    parser.add_option("SCRIPT", scriptFile, "Standard input by default");

    paceCommand = parser.add_subcommand("pace", "Climbs the tower on new accounts as a plain player, and tells how");
    paceCommand->add_option("--seeds", pace.seeds, "One climb each")->delimiter(',')->capture_default_str();
    paceCommand->add_option("--floors", pace.lastFloor, "The floor that ends a climb")->capture_default_str();
    paceCommand->add_option("--tries", pace.triesPerFloor, "Defeats on one floor that end a climb")
        ->capture_default_str();
    paceCommand->add_flag("!--stand-still", pace.steers, "The player never steers");
    paceCommand->add_option("--jobs", pace.jobs, "Climbs at once")->capture_default_str();
    paceCommand->add_option("--worst-shots", pace.worstShots, "Draws each boss's worst frame into this folder");
    // It takes the game's options too, such as --size and --language.
    paceCommand->fallthrough();
}

std::string ReadOrFail(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        Fail("Could not read {}", file.string());
    return *text;
}

Vec2i ParseSize(const std::string& text) {
    constexpr int kMaxSide = 8192;
    Vec2i size;
    char more = 0;
    // Exactly two matches are wanted: "540x960" gives 2, while "540x960p" also fills `more` and
    // gives 3. At most five characters are read for each side, so the numbers cannot overflow an
    // int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &more) != 2 || size != glm::clamp(size, 1, kMaxSide))
        Fail("--size must be WxH, each from 1 to {}, not \"{}\"", kMaxSide, text);
    return size;
}

/// Takes the options of the script's first line, which those of the command line then override.
void ApplyScriptOptions(Arguments& arguments, int argc, char** argv) {
    constexpr std::string_view kPrefix = "# args:";
    const std::string script = ReadOrFail(arguments.scriptFile);
    // Drawing stays off for a script whose text never mentions a screenshot.
    arguments.options.canDraw = script.find("screenshot") != script.npos;
    if (!script.starts_with(kPrefix))
        return;
    // Emptied so that a name found after the parse must come from the script's first line. That
    // one is relative to the script's folder, while one on the command line is not.
    arguments.recordFile.clear();
    arguments.parser.parse(script.substr(kPrefix.size(), script.find('\n') - kPrefix.size()));
    if (!arguments.recordFile.empty())
        arguments.recordFile = arguments.scriptFile.parent_path() / arguments.recordFile;
    // Fields whose options are absent here keep what the script gave them.
    arguments.parser.parse(argc, argv);
}

int Drive(Arguments& arguments, int argc, char** argv) {
    arguments.parser.parse(argc, argv);
    DriverOptions& options = arguments.options;
    Log::SetPrintedLevel(arguments.verbose ? LogLevel::Info : LogLevel::Error);
    if (*arguments.paceCommand) {
        options.size = ParseSize(arguments.size);
        // Copied only now, so that the size goes along.
        arguments.pace.driver = options;
        return RunPace(arguments.pace);
    }
    // Holds for standard input, which cannot be searched ahead. A script file sets it by its text.
    options.canDraw = true;
    int input = STDIN_FILENO;
    if (!arguments.scriptFile.empty()) {
        ApplyScriptOptions(arguments, argc, argv);
        // Starts again from the top; the options line begins with "#", so the runner skips it.
        input = open(arguments.scriptFile.c_str(), O_RDONLY);
    }

    // Has to outlive the run. The forked games leave through std::exit, which does not unwind this
    // frame, so only this process destroys it.
    const TempFolder scratch;
    if (options.dataFolder.empty())
        options.dataFolder = scratch.Path();
    options.size = ParseSize(arguments.size);
    if (!arguments.recordFile.empty())
        options.record = ReadOrFail(arguments.recordFile);
    const std::string name = arguments.scriptFile.empty() ? "stdin" : arguments.scriptFile.string();
    return ScriptRunner(input, name, options, arguments.keepGoing).Run();
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    // Declared outside the try block, since a handler still needs the parser.
    velmora::Arguments arguments;
    try {
        return velmora::Drive(arguments, argc, argv);
    } catch (const CLI::ParseError& error) {
        // A call for help arrives here too, and exits with 0.
        return arguments.parser.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
