/*
 * Holds the player record and replaces its fields as the server reports them, telling listeners
 * through events once the new values are in place. A login also goes to the device's store and to
 * the connection. Server time is not kept as a running clock but as an offset from the device's,
 * renewed with each positive time received.
 */
#include "modules/master/Master.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/base/Stage.h"
#include "core/net/Network.h"
#include "engine/base/WallClock.h"
#include "engine/io/KeyValueStore.h"
#include "modules/master/LoginInfo.h"
#include "modules/master/MasterConnection.h"
#include "modules/master/Protocol.h"
#include "modules/room/GameData.h"
#include "modules/room/Protocol.h"
#include "native/Util.h"
#include "platform/Config.h"
#include "scene/MainScene.h"
#include "scene/RoomScene.h"

namespace moonharbor {

using engine::KeyValueStore;

namespace {

/// The end of the year 9999; a later server time is nonsense, and could overflow the date arithmetic.
constexpr std::time_t kLatestTime = 253'402'300'799;

std::time_t now() {
    return WallClock::getInstance().now();
}

}  // namespace

Master::Master() : connection_(std::make_unique<MasterConnection>()), stopTime_(now()) {}

// Defined here because the header only declares MasterConnection, and unique_ptr needs the
// complete type to delete it.
Master::~Master() = default;

void Master::refreshInfo(const Info& info) {
    const auto take = [](auto& field, const auto& given) {
        if (given) field = *given;
    };
    take(player_.identifier, info.identifier);
    take(player_.name, info.name);
    take(player_.money, info.money);
    take(player_.rmb, info.rmb);
    take(player_.inviteCnt, info.inviteCnt);
    take(player_.timeServer, info.timeServer);
    take(player_.createServer, info.createServer);
    take(player_.createDate, info.createDate);
    if (info.sex) player_.sex = MasterDefine::toSex(*info.sex);
    // Reads the record, so the copying above has to come first. A server time of 1000 at device
    // time 940 gives an offset of 60, and getServerTime then answers 1010 at device time 950. An
    // absent time compares as less than 0 and leaves the offset alone.
    if (info.timeServer > 0) serverClockOffset_ = std::min(player_.timeServer, kLatestTime) - now();
    refreshInfo();
}

// Callers that changed the record through the setters, which raise nothing, can announce it with
// this.
void Master::refreshInfo() {
    dispatchEvent(Event::MasterRefresh);
}

std::time_t Master::getServerTime() {
    return now() + getInstance().serverClockOffset_;
}

void Master::onLogin(std::string account, std::string name, std::string token) {
    player_.account = std::move(account);
    player_.name = std::move(name);
    // The token is copied here and moved away on the next line, so the two calls cannot change
    // places.
    setLoginInfo({token, connection_->getPAccount(), Config::getInstance().SvrName});
    connection_->onLogin(std::move(token));
    dispatchEvent(Event::LoginSuccess);
}

void Master::enterScene() {
    std::shared_ptr<Scene> scene;
    if (const auto room = GameData::getInstance().getOnlineJoinData()) {
        scene = make<RoomScene>();
        Network::sendMsg(CGRoomOnlineJoin{.model = room->model, .id = room->id});
    } else {
        scene = make<MainScene>();
    }
    Stage::getInstance().showScene(scene);
}

std::string Master::accountKey(std::string_view modName, std::string_view key) const {
    // The account keeps players on one device apart: account a, module m and key k give the digest
    // of "a_m_k". Values are therefore found again only under the account that wrote them.
    return TZ::Util::MD5(fmt::format("{}_{}_{}", player_.account, modName, key));
}

std::string Master::getDBStrVal(std::string_view modName, std::string_view key) const {
    return KeyValueStore::getInstance().getString(accountKey(modName, key));
}

void Master::setDBStrVal(std::string_view modName, std::string_view key, std::string value) {
    KeyValueStore::getInstance().setString(accountKey(modName, key), std::move(value));
    KeyValueStore::getInstance().flush();
}

std::int64_t Master::getDBIntVal(std::string_view modName, std::string_view key) const {
    return KeyValueStore::getInstance().getInteger(accountKey(modName, key));
}

void Master::setDBIntVal(std::string_view modName, std::string_view key, std::int64_t value) {
    KeyValueStore::getInstance().setInteger(accountKey(modName, key), value);
    KeyValueStore::getInstance().flush();
}

void Master::enterBackground() {
    stopTime_ = now();
}

void Master::release() {
    connection_->disconnect();
    // Destroying the old connection also ends its heartbeat and any reconnection run. References
    // taken from connection() before this are dangling afterwards.
    connection_ = std::make_unique<MasterConnection>();
    player_ = {};
    serverClockOffset_ = 0;
    stopTime_ = now();
}

}  // namespace moonharbor
