/*
 * Turns the command line into Options. Each typed option has a parse function that gives nothing
 * for text it does not accept, and addOption makes that an error naming the option. The settings
 * file is loaded once the whole line has been read, and the descriptor is laid over it last, so
 * the order of the two on the line does not matter.
 */
#include "host/Options.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

namespace moonharbor {

namespace {

// The whole text must be the number: "", "12a", " 5" and "+5" are refused, as is a value too large
// for the type. Leading zeros are fine, so "08" is 8. Both limits are allowed values.
template <class Number>
std::optional<Number> parseNumber(std::string_view text, Number low, Number high) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < low || number > high) return std::nullopt;
    return number;
}

// Without a separator the right part is empty, which parseNumber then refuses, so callers need no
// check of their own. "a:b:80" splits into "a:b" and "80".
std::pair<std::string_view, std::string_view> splitAtLast(std::string_view text, char separator) {
    const auto at = text.rfind(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

// "20:30" gives 20 * 60 + 30 = 1230. "7:5" is taken as five past seven, and "24:00" is refused.
std::optional<int> parseClock(std::string_view text) {
    const auto [left, right] = splitAtLast(text, ':');
    const auto hour = parseNumber(left, 0, 23);
    const auto minute = parseNumber(right, 0, 59);
    if (!hour || !minute) return std::nullopt;
    return *hour * 60 + *minute;
}

std::optional<Size> parseSize(std::string_view text) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    const auto [left, right] = splitAtLast(text, 'x');
    const auto width = parseNumber(left, kSmallest, kLargest);
    const auto height = parseNumber(right, kSmallest, kLargest);
    if (!width || !height) return std::nullopt;
    return Size{static_cast<float>(*width), static_cast<float>(*height)};
}

// The port is read just to check its range; the text is handed on as it came. The host need only
// be non-empty.
std::optional<std::string> parseAddress(std::string_view text) {
    const auto [host, port] = splitAtLast(text, ':');
    if (host.empty() || !parseNumber(port, 1, 65535)) return std::nullopt;
    return std::string(text);
}

// The type is named because 0 and UINT64_MAX differ in type and would leave it ambiguous. A minus
// sign is refused, not wrapped round.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
    return parseNumber<std::uint64_t>(text, 0, UINT64_MAX);
}

// An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder lies under the working
// directory.
std::string defaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fmt::format("{}/moonharbor", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/moonharbor", home ? home : ".");
}

/// Adds an option whose text `parse` turns into `value`, or refuses as not being of the given form.
template <class Value>
void addOption(CLI::App& app, const char* name, const char* form, std::optional<Value>& value,
               std::optional<Value> (*parse)(std::string_view), const char* help) {
    // Holds a reference to `value`, which must therefore live until the app has parsed; the rest
    // is copied.
    const auto take = [=, &value](const std::string& text) {
        value = parse(text);
        if (!value) throw std::runtime_error(fmt::format("{}: \"{}\" is no valid {}", name, text, form));
    };
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the App owns the option and its function
    app.add_option_function<std::string>(name, take, help)->type_name(form);
}

}  // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv) {
    Options options{.dataDir = defaultDataDir()};
    std::optional<std::string> descriptor;
    std::string settingsFile;

    CLI::App app("Moonharbor (月汐狼人杀), the client of an online Werewolf game.", "moonharbor");
    // An option given twice takes its last value instead of failing. New options copy these
    // defaults as they are added, so this must come before them.
    app.option_defaults()->take_last();
    addOption(app, "--device", "android|ios|windows", options.device, parseDevicePlatform,
              "The device's platform name; default: that of the build variant");
    app.add_option("--data-dir", options.dataDir, "The writable directory; default: under $XDG_DATA_HOME")
        ->type_name("DIR");
    addOption(app, "--descriptor", "HOST:PORT", descriptor, parseAddress,
              "The server-descriptor service; overrides the settings");
    app.add_option("--settings", settingsFile,
                   "JSON of the per-build addresses, ids, keys and contact numbers")
        ->type_name("FILE");
    addOption(app, "--clock", "HH:MM", options.clock, parseClock,
              "The device's local time at start (matching opens 20:00-22:30)");
    addOption(app, "--size", "WxH", options.size, parseSize,
              "The window's size; default: the tallest 9:16 that fits the screen");
    addOption(app, "--seed", "N", options.seed, parseSeed, "The random seed; default: the time");

    // Help is the one outcome handled here; errors in the options pass on to the caller.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    }

    // Asks whether the option was given, not whether its text is empty, so an empty file name is
    // still handed to load.
    if (app.count("--settings") > 0) options.settings = Settings::load(settingsFile);
    if (descriptor) options.settings.setDescriptorHost(*descriptor);
    return options;
}

}  // namespace moonharbor
