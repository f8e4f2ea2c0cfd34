/*
 * Turns the command line into a PreviewOptions, starts an offscreen engine with it and has a
 * Preview draw the named items into one PNG. The exit code is 1 when starting, drawing or saving
 * throws.
 */
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "preview/Preview.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    velmora::PreviewOptions options;
    std::vector<std::string> items;
    std::string output = "preview.png";
    // Starts from the default cell, so 320x320 stays when --size is absent; "640x200" becomes the
    // cell {640, 200}.
    std::pair size(options.cell.x, options.cell.y);
    int quality = 3;

    CLI::App command("Draws templates and scenes into one picture.");
    command.add_option("items", items, "PATH[:STATE][@SECONDS], or FOLDER/ for all in it")->required();
    command.add_option("-o,--output", output, "The PNG to write");
    command.add_option("--size", size, "WxH of each item's cell")->delimiter('x')->check(CLI::Range(1, 4096));
    command.add_option("--columns", options.columns);
    command.add_option("--state", options.state, "The animator state to play");
    // If extra arguments were allowed, this list option would also take the items that follow it
    // on the command line.
    command.add_option("--times", options.times, "Seconds after the start, as 0.1,0.2,0.4")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_option("--pitch", options.pitch);
    command.add_option("--yaw", options.yaw, "Turns a model; at 180 it faces the camera");
    command.add_option("--height", options.height, "Of the view, in world units");
    command.add_option("--aim", options.aim, "The height that the camera looks at");
    command.add_option("--ground", options.ground, "A colour, or \"none\"");
    command.add_option("--quality", quality)->check(CLI::Range(0, 3));
    // Returns from main at once on --help or a bad argument, before an engine is started.
    CLI11_PARSE(command, argc, argv);
    options.cell = {size.first, size.second};

    try {
        engine::Engine engine({.screenSize = options.cell, .seed = 1, .display = engine::Display::Offscreen});
        engine::Graphics::qualityLevel = quality;
        velmora::Preview(engine, options).DrawSheet(items)->SavePng(output);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        return 1;
    }
}
