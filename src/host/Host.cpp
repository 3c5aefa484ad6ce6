/*
 * Prepares the client's setup from the options, opens one window and runs clients in it in turn.
 * Each pass of run makes a Client, starts it through Main::main and draws frames until the
 * director has ended or a restart is due. The setup and the window outlast the clients; a Client
 * lives for one pass.
 */
#include "host/Host.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include "core/base/Stage.h"
#include "engine/base/Log.h"
#include "engine/text/FontFallback.h"
#include "host/ThrowTrace.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformName.h"

namespace moonharbor {

namespace fs = std::filesystem;

namespace {

double systemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The system's clock, shifted so that it reads `minutes` past midnight now.
WallClock::Source clockStartingAt(int minutes) {
    // The shift is worked out once, and the clock then runs at its normal pace. For 1230 minutes,
    // or 20:30, asked for at 18:00:00, it is 9000 seconds; for an earlier time it is negative.
    const double now = systemTime();
    std::tm local = WallClock::toLocal(static_cast<std::time_t>(now));
    local.tm_hour = minutes / 60;
    local.tm_min = minutes % 60;
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving holds at the new time.
    local.tm_isdst = -1;
    return [shift = static_cast<double>(std::mktime(&local)) - now] { return systemTime() + shift; };
}

/// The program's own folder, once everything that the build listed there is known to exist.
std::string findResourceRoot() {
    // The link leads to the running program, so the working directory does not matter.
    const fs::path root = fs::read_symlink("/proc/self/exe").parent_path();
    const auto demand = [&](const std::string& name) {
        fs::path file = root / name;
        if (!fs::exists(file)) throw std::runtime_error(fmt::format("missing resource {}", file.string()));
        return file;
    };
    // The index itself is demanded first; a stream on a missing file would read as an empty list
    // and pass.
    std::ifstream index(demand("res/index.txt"));
    for (std::string name; std::getline(index, name);) {
        demand(name);
    }
    return root;
}

std::string prepareDataDir(const std::string& path) {
    // A folder that exists already is no error.
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw std::runtime_error(fmt::format("cannot make the data directory {}", path));
    // A run that could keep nothing would lose the player's login and look without a word.
    if (access(path.c_str(), W_OK) != 0)
        throw std::runtime_error(fmt::format("cannot write to the data directory {}", path));
    return path;
}

ClientSetup makeSetup(const Options& options) {
    // What may throw comes first: GCC 12 destroys a nested aggregate twice if a later initialiser throws.
    const BuildVariant& variant = PlatformConfig::get(getPlatformName());
    const std::string resourceRoot = findResourceRoot();
    const std::string dataDir = prepareDataDir(options.dataDir);
    // Without a given seed the whole seconds of the time serve, so two runs started within the
    // same second share one.
    return {
        .engine = {.resourceRoot = resourceRoot,
                   .writablePath = dataDir,
                   .seed = options.seed.value_or(static_cast<std::uint64_t>(systemTime())),
                   .wallClock = options.clock ? clockStartingAt(*options.clock) : systemTime,
                   .audioOutput = engine::AudioOutput::Device},
        .variant = std::string(variant.name),
        .settings = options.settings,
        .device = options.device,
        .system = {.openURL = [](const std::string& url) { SDL_OpenURL(url.c_str()); },
                   .copyToClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }},
        .callStack = describeLastThrow,
    };
}

}  // namespace

// Members are initialised in the order the class declares them, setup_ before window_, so a
// missing resource or an unwritable data directory throws before a window is made.
Host::Host(const Options& options)
    : setup_(makeSetup(options)),
      window_({.title = "月汐狼人杀",
               .size = options.size,
               .videoStarted = engine::FontFallback::readInstalledFonts}) {
    window_.onBackground = Main::enterBackground;
    window_.onForeground = Main::enterForeground;
}

// Scenes are told apart by name alone, and the name outlives a restart: a client that opens on the
// scene last logged adds no line.
void Host::logNewScene() {
    const Scene* scene = Stage::getInstance().getCurrentScene();
    if (!scene || scene->name == drawnScene_) return;
    drawnScene_ = scene->name;
    window_.finishDrawing();
    trace("scene {} is drawn", drawnScene_);
}

void Host::run() {
    for (bool ended = false; !ended;) {
        // Read anew for each client, before it is made from the setup, as the window may have
        // changed size since the last one.
        setup_.engine.frameSize = window_.getFrameSize();
        const Client client(setup_);
        Main::main();

        auto& director = engine::Director::getInstance();
        while (!director.hasEnded() && !Main::isRestartDue()) {
            window_.runFrame(director);
            logNewScene();
        }
        // Taken while the client still lives. If a restart is due as well, the end wins and no new
        // client is made.
        ended = director.hasEnded();
    }
}

}  // namespace moonharbor
