// The client of the HTTP game API: turns a call's id into a path, adds the player's token and the time, signs
// the message with the build's API key, and reads the reply. The token never reaches the log.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "legacy/net/HttpClient.h"
#include "legacy/ports/API.h"
#include "legacy/utils/Record.h"

namespace moonharbor::legacy {

struct ApiReply {
    bool ok = false;
    nlohmann::json body = "";  // the empty text when the reply had none
    std::optional<int> code;   // the status of a failure; 1 for a success without a body
    std::string errorText;
};

class FyMsg : public Service<FyMsg> {
public:
    /// `getToken` gives the player's token at the time of each call.
    FyMsg(const API& api, std::function<std::string()> getToken);

    static FyMsg& instance() { return getInstance(); }

    /// The API server's host, with its port if it needs one.
    void setHost(std::string host) { host_ = std::move(host); }

    /// These leave in `msg` what went on the wire.
    void get(int apiId, Record& msg, const Completion& completion) { send(apiId, msg, false, completion); }
    void post(int apiId, Record& msg, const Completion& completion) { send(apiId, msg, true, completion); }
    void send(int apiId, Record& msg, bool isPost, const Completion& completion);

    /// First rewrites `msg`: a nested record becomes its JSON text, and every text is put in lower case.
    std::string signature(int apiId, Record& msg, bool isPost) const;

    /// "name=value&" for every field, percent-escaped.
    static std::string encodeCallParam(const Record& msg);

    /// The body; absent after a failure, of which the player is told.
    std::optional<nlohmann::json> decode(const engine::HttpResponse& response) const;

    /// A body that is not JSON is a failure too.
    ApiReply decoded(const engine::HttpResponse& response, bool notShowTip = false) const;
    ApiReply getCodeData(const engine::HttpResponse& response, bool notShowTip = false) const;

    /// The text for `code`, shown to the player if the error table has it.
    static std::string handleErrorCode(int code, bool notShowTip = false);

private:
    const std::string& pathOf(int apiId) const;
    ApiReply read(const engine::HttpResponse& response, bool notShowTip, std::size_t mostLogged) const;

    std::map<int, std::string> API2Url_;
    std::function<std::string()> getToken_;
    std::string host_;
};

}  // namespace moonharbor::legacy
