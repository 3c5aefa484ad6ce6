/*
 * Runs the web endpoints, the game sessions and the voice relay from a single poll(). All of them
 * live in one `Services` object on the heap, which the constructor builds and, when a datagram
 * port is taken, may build afresh. Each poll moves the clock on, does what is due in matchmaking
 * and then takes in traffic. A game packet goes to the login first, and to the shop, the wardrobe
 * and the matchmaker only when its session has a player.
 */
#include "devserver/DevServer.h"

#include <filesystem>

#include <fmt/core.h>

#include "devserver/services/Login.h"
#include "devserver/voice/VoiceRelay.h"

namespace moonharbor::devserver {
namespace {

/// Clients keep their stored login only while the server's name stays the same.
constexpr const char* kServerName = "月汐港";

/// A port that is free for the game may still be taken for voice.
constexpr int kPortTries = 5;

std::string prepareDatabasePath(const std::string& dataDir) {
    namespace fs = std::filesystem;
    if (dataDir.empty()) return {};
    // create_directories() answers true only when it made a directory, so one that was already
    // there keeps its permissions. A new one is opened to its owner alone.
    if (fs::create_directories(dataDir)) fs::permissions(dataDir, fs::perms::owner_all);
    return fs::path(dataDir) / "accounts.sqlite";
}

HttpAnswer describeServer(const std::string& address, int gamePort) {
    return {.json =
                fmt::format(R"({{"isForce": 1, "clientDesc": "", "msg": "", "warnMsg": "", "name": "{}", )"
                            R"("isOnline": 1, "isOpen": 1, "openMsg": "", "clientType": 3, )"
                            R"("addressIP": "{}", "addressPort": {}, "version": 0, "resourceURL": "", )"
                            R"("newVersion": 0, "coreVersion": "1.0"}})",
                            kServerName, address, gamePort)};
}

}  // namespace

// Members are built in the order they are declared, and later ones use earlier ones: `options` and
// `now` come first, and `voice` needs the port that `sessions` has really taken, since
// options.gamePort may be 0. Callbacks hold `this` and pointers to members, so the object must
// stay where it was built.
struct DevServer::Services {
    Options options;
    double now;

    Accounts accounts{prepareDatabasePath(options.dataDir), static_cast<std::int64_t>(now)};
    HttpPort http{options.listen, options.httpPort};
    Sessions sessions{options.listen, options.gamePort};
    VoiceRelay voice{options.listen, sessions.port(), {options.voiceAppId, options.voiceAppKey}};
    Shop shop{accounts, sessions, http.port()};
    Wardrobe wardrobe{accounts, shop};
    Matchmaker matchmaker{options, accounts, sessions, std::bind_front(&Shop::charge, &shop)};
    // The complement gives the login another seed than the one in the options: 1 becomes
    // 0xfffffffffffffffe.
    Login login{accounts, sessions, wardrobe, matchmaker, [this] { return now; }, ~options.seed};

    Services(Options chosen, double start) : options(std::move(chosen)), now(start) {
        // Some build variants read a static list where the others ask the service.
        http.route(R"(/moonharbor-domain-names-service/domainNameDynamicServlet|/.*\.json)",
                   [this](const HttpRequest& request) {
                       return describeServer(request.serverAddress, sessions.port());
                   });
        http.route(R"(/report\.php)", [this](const HttpRequest& request) {
            options.log("error report: " + request.value("c"));
            return HttpAnswer{};
        });
        http.route(Shop::kPayPath, std::bind_front(&Shop::pay, &shop));
    }

    void poll(double time) {
        // Needs the old `now` to get the time that has passed: from 100.0 to 100.5 is a step of
        // 0.5. What follows works with the new time.
        voice.step(time - now);
        now = time;
        matchmaker.update(now);
        sessions.poll({.onPacket = std::bind_front(&Services::handle, this),
                       .onDrop = std::bind_front(&Matchmaker::drop, &matchmaker)});
        http.poll(now);
    }

    void handle(Session& session, const wire::Packet& packet) {
        try {
            login.handle(session, packet);
            // Tested after login.handle(), so a session that gains its player there passes this
            // same packet on to the others.
            if (session.player.empty()) return;
            shop.handle(session, packet);
            wardrobe.handle(session, packet);
            matchmaker.handle(session.player, packet);
        } catch (const std::runtime_error& error) {
            // A full disk or a locked database fails this request, not everyone's game.
            options.log(error.what());
            session.send(GCError{error.what()});
        }
    }
};

DevServer::DevServer(const Options& options, double now) {
    // With port 0 each try may get another free port, so it is worth repeating; a fixed port would
    // be the same again and gets one try. A failed try leaves `services_` null and the loop goes
    // on, until the fifth failure brings the count to 0 and is rethrown. Other exceptions leave at
    // once.
    for (int triesLeft = options.gamePort == 0 ? kPortTries : 1; !services_;) {
        try {
            services_ = std::make_unique<Services>(options, now);
        } catch (const transport::DatagramSocket::Unavailable&) {
            if (--triesLeft == 0) throw;
        }
    }
}

// Defined here because unique_ptr can delete `Services` only where the type is complete.
DevServer::~DevServer() = default;

int DevServer::httpPort() const {
    return services_->http.port();
}

int DevServer::gamePort() const {
    return services_->sessions.port();
}

int DevServer::voiceDescriptor() const {
    return services_->voice.descriptor();
}

void DevServer::poll(double now) {
    services_->poll(now);
}

Accounts& DevServer::accounts() {
    return services_->accounts;
}

const Room* DevServer::roomOf(const std::string& player) {
    return services_->matchmaker.roomOf(player);
}

void DevServer::cutOff(const std::string& player) {
    // A player without a session is ignored.
    if (Session* session = services_->sessions.find(player)) session->connection.socket().reset();
}

}  // namespace moonharbor::devserver
