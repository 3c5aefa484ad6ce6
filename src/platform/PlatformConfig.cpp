/*
 * Holds the constant table of build variants and turns a row into the addresses a run needs. `get`
 * finds the row by name, and the row's `serverURL` and `reportURL` then combine it with the
 * Settings passed in. Rows hold no host or key themselves, only which setting to read, so one
 * table serves any settings file. Columns that a row leaves out take the defaults of BuildVariant;
 * no row goes past the logo, so every variant checks its version.
 */
#include "platform/PlatformConfig.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace moonharbor {

namespace {

using enum DevicePlatform;
using Descriptor = BuildVariant::Descriptor;
using StaticList = BuildVariant::StaticList;

// These are pointers to members, not values. That lets the table be constexpr although the strings
// are only known once the settings are loaded.
constexpr auto kPublic = &Settings::publicHost;
constexpr auto kInternal = &Settings::internalHost;
constexpr auto kKeyA = &Settings::statisKeyA;
constexpr auto kKeyB = &Settings::statisKeyB;
constexpr auto kKeyC = &Settings::statisKeyC;
constexpr auto kKeyD = &Settings::statisKeyD;

// clang-format off
constexpr BuildVariant kVariants[] = {
    // name, cname, debug, os, id, server, statisAppKey, useUserSDK, reports, logo
    {"win", "win", true, Windows, 10, Descriptor{kPublic, 3, "2.0.0", 2}, kKeyA, false, false},
    {"testmath", "数值", true, Windows, 20, Descriptor{kInternal, 1, "1.0.0", 1}, kKeyA, false, false},
    {"testandroid", "开发版", false, Android, 11, Descriptor{kPublic, 3, "2.0.0", 2}, kKeyB, true, false},
    {"testandroidLocal", "内网开发版", true, Android, 11, Descriptor{kInternal, 3, "2.0.0", 2}, kKeyB, true, false},
    {"pp", "PP助手预发布版", false, Android, 11, Descriptor{kPublic, 2, "2.0.0", 2}, kKeyB, true, false, "logo-pp.png"},
    {"c360", "PP助手预发布版", false, Android, 11, Descriptor{kPublic, 2, "2.0.0", 2}, kKeyB, true, false, "logo-360.png"},
    {"preandroid", "预发布版", false, Android, 11, Descriptor{kPublic, 2, "2.0.0", 2}, kKeyB, true, false},
    {"preandroidLocal", "内网预发布版", false, Android, 11, Descriptor{kInternal, 2, "2.0.0", 2}, kKeyB, true, false},
    {"android", "正式版", false, Android, 21, Descriptor{kPublic, 1, "1.0.0", 2}, kKeyC, true, true},
    {"androidLocal", "内部正式版", false, Android, 21, Descriptor{kInternal, 1, "1.0.0", 2}, kKeyC, true, true},
    {"loadtest", "安卓外网压测", true, Android, 31, StaticList{"server.json"}, kKeyB, true, true},
    {"androidluo", "安卓裸包", false, Android, 41, StaticList{"s0.json"}, kKeyD, false, true},
    {"ksmobile", "金山云测稳定版", false, Android, 51, StaticList{"ksmobile.json"}, kKeyD, true, true},
    {"testios", "ios外网测试", false, Ios, 12, Descriptor{kPublic, 3, "2.0.0", 1}, kKeyA, true, true},
    {"testiosLocal", "ios内网测试", false, Ios, 12, Descriptor{kInternal, 3, "2.0.0", 1}, kKeyA, true, true},
    {"preios", "ios外网预发布", false, Ios, 12, Descriptor{kPublic, 2, "2.2.0", 1}, kKeyA, true, true},
    {"preiosLocal", "ios内网预发布", false, Ios, 12, Descriptor{kInternal, 2, "2.0.0", 1}, kKeyA, true, true},
    {"ios", "ios外网正式", false, Ios, 22, Descriptor{kPublic, 1, "2.0.0", 1}, kKeyA, true, true},
    {"iosLocal", "ios内网正式", false, Ios, 22, Descriptor{kInternal, 1, "1.0.0", 1}, kKeyA, true, true},
    {"iosluo", "ios裸包测试", false, Ios, 23, StaticList{"s0.json"}, kKeyA, false, true},
};
// clang-format on

}  // namespace

std::string BuildVariant::serverURL(const Settings& settings) const {
    if (const auto* list = std::get_if<StaticList>(&server)) {
        return fmt::format("http://{}/{}", settings.staticHost, list->file);
    }
    // With two alternatives in the variant, whatever is not a StaticList must be a Descriptor. A
    // third alternative would make this `std::get` throw.
    const auto& descriptor = std::get<Descriptor>(server);
    // The row "testios" ends in deviceType=1&clientType=3&clientVersion=2.0.0&resVersion=1. Any
    // system but iOS, Windows included, is sent as deviceType 0.
    return fmt::format(
        "http://{}/moonharbor-domain-names-service/domainNameDynamicServlet"
        "?deviceType={}&clientType={}&clientVersion={}&resVersion={}",
        settings.*descriptor.host, os == Ios ? 1 : 0, descriptor.clientType, descriptor.clientVersion,
        descriptor.resVersion);
}

std::string BuildVariant::reportURL(const Settings& settings) const {
    // The same flag decides in Config whether the report key is copied, so address and key are
    // present or absent together.
    return reports ? fmt::format("http://{}/report.php", settings.reportHost) : "";
}

std::span<const BuildVariant> PlatformConfig::all() {
    return kVariants;
}

// The name must match exactly, case included. Look rows up by name, not by id: several rows share
// an id, such as "android" and "androidLocal" with 21. The reference points into the static table
// and stays valid for the whole run.
const BuildVariant& PlatformConfig::get(std::string_view name) {
    const BuildVariant* variant = std::ranges::find(kVariants, name, &BuildVariant::name);
    if (variant == std::end(kVariants))
        throw std::runtime_error(fmt::format("no build variant \"{}\"", name));
    return *variant;
}

}  // namespace moonharbor
