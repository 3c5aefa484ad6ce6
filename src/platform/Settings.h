// The per-build addresses, ids, keys and contact numbers. The defaults point at the dev server on this
// machine and hold no secret; a real build supplies its own in a JSON file with these names as keys.
#pragma once

#include <string>

namespace moonharbor {

struct Settings {
    // HOST:PORT
    std::string publicHost = "127.0.0.1:8080";    ///< the server-descriptor service
    std::string internalHost = "127.0.0.1:8080";  ///< the same on the internal test network
    std::string staticHost = "127.0.0.1:8080";    ///< serves the static server lists
    std::string reportHost = "127.0.0.1:8281";
    std::string payHost = "127.0.0.1:8080";

    // Game servers that are listed without asking the descriptor service.
    std::string testServerIP = "127.0.0.1";
    std::string internalServerIP = "127.0.0.1";
    std::string publicServerIP = "127.0.0.1";

    std::string pushAppId = "100000000";
    std::string statisKeyA;
    std::string statisKeyB;
    std::string statisKeyC;
    std::string statisKeyD;
    std::string reportKey;
    std::string voiceAppId = "moonharbor";
    std::string voiceAppKey;
    std::string voiceOpenIdPrefix = "mh";
    std::string apiKey;  ///< signs the requests of the HTTP API client

    std::string supportGroup = "100000001";     ///< named to barred players
    std::string tipGroup = "100000002";         ///< copied by the daily tip
    std::string playersGroup = "100000003";     ///< shown on the invitation page
    std::string customerService = "100000004";  ///< shown on the invitation page

    std::string defaultAccount = "guest";  ///< the desktop's quick login with nothing typed
    std::string homePage = "http://127.0.0.1:8080/";

    /// The defaults overlaid with the file's values. Throws std::runtime_error, naming the fault.
    static Settings load(const std::string& path);

    /// Sends the descriptor request of every variant to one HOST:PORT.
    void setDescriptorHost(const std::string& host) { publicHost = internalHost = staticHost = host; }
};

}  // namespace moonharbor
