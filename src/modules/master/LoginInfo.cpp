/*
 * Keeps the login as one JSON text under a single key, so each write replaces the whole record,
 * and clearing is a write of something that getLoginInfo reads as absent.
 */
#include "modules/master/LoginInfo.h"

#include <nlohmann/json.hpp>

#include "core/utils/Json.h"
#include "engine/io/KeyValueStore.h"
#include "native/Util.h"

namespace moonharbor {

using engine::KeyValueStore;
using nlohmann::json;

namespace {

void store(const json& value) {
    KeyValueStore::getInstance().setString(DB_KEY_LOGIN_INFO, Json::write(value));
    KeyValueStore::getInstance().flush();
}

}  // namespace

void setLoginInfo(const LoginInfo& info) {
    // An empty token stays unhashed: its digest would not be empty and would pass the token test
    // in MasterConnection::autoLogin.
    json record = {{"token", info.token.empty() ? "" : TZ::Util::sha256(info.token)},
                   {"pAccount", info.pAccount}};
    if (info.svrName) record["svrName"] = *info.svrName;
    store(record);
}

std::optional<LoginInfo> getLoginInfo() {
    const json record = Json::parse(KeyValueStore::getInstance().getString(DB_KEY_LOGIN_INFO));
    if (!record.is_object()) return std::nullopt;
    const auto text = [&](std::string_view key) { return Json::text(Json::field(record, key)); };
    return LoginInfo{text("token").value_or(""), text("pAccount").value_or(""), text("svrName")};
}

void clearLoginInfo(NoLogin leftover) {
    // One is a JSON text and the other an array; getLoginInfo accepts only an object.
    store(leftover == NoLogin::EmptyText ? json("") : json::array());
}

}  // namespace moonharbor
