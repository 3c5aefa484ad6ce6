/*
 * Turns an API id and a record into a signed HTTP request, and a response into an ApiReply. On the
 * way out, send() adds the token and the time, signature() rewrites the record and signs it, and
 * encodeCallParam() writes that same record as parameters, so encoding before signing would send
 * other text than was signed. On the way back, read() does the work for decode(), decoded() and
 * getCodeData(), and sends failures through handleErrorCode().
 */
#include "legacy/net/FyMsg.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "legacy/net/HttpCode.h"
#include "legacy/utils/Lowered.h"
#include "native/Util.h"
#include "platform/Config.h"

namespace moonharbor::legacy {
namespace {

using nlohmann::json;

constexpr std::size_t kShortLog = 500;  // bytes
constexpr int kDeepestReply = 64;
constexpr int kEmptySuccess = 1;

bool meansLoginLost(int code) {
    return code >= 600 && code <= 602;
}

/// Byte for byte, unlike form encoding, which rewrites line ends: the server must get back what was signed.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '.' || c == '_' || c == '~';
        // The cast keeps bytes above 0x7F from being formatted as negative numbers: the two UTF-8
        // bytes of "é" become "%C3%A9", and a space becomes "%20".
        result += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::string dump(const json& value) {
    // With the replace handler, bytes that are not valid UTF-8 become a replacement character; the
    // default handler would throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// Discarded when `text` is not JSON, or is nested so deeply that walking it could overflow the stack.
json parse(const std::string& text) {
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        isTooDeep = isTooDeep || depth > kDeepestReply;
        // True keeps the value. The callback just notes the depth, and the verdict falls after the
        // parse.
        return true;
    };
    json value = json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (isTooDeep) return json::value_t::discarded;
    return value;
}

/// A value as it is signed and sent.
struct AsText {
    std::string operator()(std::monostate) const { fail("a field of an API message has no value"); }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    // At most 14 significant digits, without trailing zeros: 0.1 + 0.2 gives "0.3" and 2.0 gives
    // "2".
    std::string operator()(double number) const { return fmt::format("{:.14g}", number); }
    std::string operator()(const std::string& text) const { return text; }

    // Members are written as JSON, so a text is quoted here though a text at the top level is not.
    // A record with the one field n = 2 gives {"n":2}, and a nested record comes back here through
    // std::visit.
    std::string operator()(const Record& record) const {
        std::string members;
        for (const auto& [name, value] : record) {
            const auto* text = std::get_if<std::string>(&value);
            members += fmt::format("{}{}:{}", members.empty() ? "" : ",", dump(name),
                                   text ? dump(*text) : std::visit(*this, value));
        }
        return record.empty() ? "[]" : "{" + members + "}";
    }
};

/// Blanks the fields named "token": a reply may bring one that the client does not know yet.
void hideTokenFields(json& value) {
    if (!value.is_structured()) return;
    // items() walks arrays too, with indices as names, so a token inside a list of objects is
    // reached. The depth limit in parse() bounds this recursion.
    for (auto& [name, field] : value.items()) {
        if (name == "token") field = "***";
        hideTokenFields(field);
    }
}

// Works on its own copy, so the caller's body keeps its tokens. Fields are blanked by name first;
// then the player's own token is searched for in the whole text, in any case, because signature()
// puts it in lower case before it is sent.
std::string forTheLog(json body, const std::string& token) {
    hideTokenFields(body);
    std::string text = dump(body);
    const std::string secret = lowered(token);
    const std::string searched = lowered(text);
    // An empty secret would match at every position and the loop below would never advance.
    if (secret.empty()) return text;
    for (auto at = searched.find(secret); at != std::string::npos;
         at = searched.find(secret, at + secret.size())) {
        // As many stars as the token has bytes, so that positions found in `searched` stay right
        // for `text`. This relies on lowered() keeping the length.
        text.replace(at, secret.size(), secret.size(), '*');
    }
    return text;
}

}  // namespace

FyMsg::FyMsg(const API& api, std::function<std::string()> getToken) : getToken_(std::move(getToken)) {
    for (const auto& [moduleName, actions] : api) {
        for (const auto& [action, apiId] : actions) {
            // Turns the table round, from id to path. If two actions share an id, the later one in
            // map order wins.
            API2Url_[apiId] = fmt::format("{}/{}", moduleName, action);
        }
    }
}

const std::string& FyMsg::pathOf(int apiId) const {
    const auto entry = API2Url_.find(apiId);
    if (entry == API2Url_.end()) fail(fmt::format("no path for API id {}", apiId));
    return entry->second;
}

void FyMsg::send(int apiId, Record& msg, bool isPost, const Completion& completion) {
    msg["token"] = getToken_();
    msg["time"] = std::int64_t{WallClock::getInstance().now()};
    const std::string url = fmt::format("http://{}/{}", host_, pathOf(apiId));
    const std::string sig = "sig=" + signature(apiId, msg, isPost);

    // Copied after signing, so the log shows the fields as they are sent, except for the token.
    Record shown = msg;
    shown["token"] = "";
    trace("FyMsg {} {}{}", url, encodeCallParam(shown), sig);

    const std::string parameters = encodeCallParam(msg) + sig;
    if (isPost) {
        HttpClient::instance().post(url, parameters, completion);
    } else {
        HttpClient::instance().get(url + "?" + parameters, completion);
    }
}

// The values are joined without their names, in the record's own order, so that order is part of
// what is signed. For a GET of "User/login" whose one field is "Hi", the signed text is
// "get&user/login&hi" followed by the API key.
std::string FyMsg::signature(int apiId, Record& msg, bool isPost) const {
    std::string signedText = fmt::format("{}&{}&", isPost ? "post" : "get", lowered(pathOf(apiId)));
    for (auto& [name, value] : msg) {
        // encodeCallParam() skips this field as well, so one left in the record is neither signed
        // nor sent from there.
        if (name == "sig") continue;
        if (std::holds_alternative<Record>(value) || std::holds_alternative<std::string>(value)) {
            // Written back into the record, because the parameters are encoded from it afterwards.
            value = lowered(std::visit(AsText{}, value));
        }
        signedText += std::visit(AsText{}, value);
    }
    return TZ::Util::_MD5(signedText + Config::getInstance().settings.apiKey);
}

std::string FyMsg::encodeCallParam(const Record& msg) {
    std::string parameters;
    for (const auto& [name, value] : msg) {
        if (name == "sig") continue;
        parameters += fmt::format("{}={}&", escaped(name), escaped(std::visit(AsText{}, value)));
    }
    return parameters;
}

ApiReply FyMsg::read(const engine::HttpResponse& response, bool notShowTip, std::size_t mostLogged) const {
    if (response.ok() && response.body.empty()) return {.ok = true, .code = kEmptySuccess};
    if (response.ok()) {
        json body = parse(response.body);
        if (!body.is_discarded()) {
            // Cut after the masking: a cut made first could split a token, and the search would
            // then miss the part that remains.
            trace("FyMsg reply {}", forTheLog(body, getToken_()).substr(0, mostLogged));
            return {.ok = true, .body = std::move(body)};
        }
        trace("FyMsg reply of {} bytes is not JSON", response.body.size());
    }
    // Reached by a failed response and also by a successful one that is not JSON, so `code` can be
    // 200 here. Callers must go by `ok`.
    return {.code = response.status, .errorText = handleErrorCode(response.status, notShowTip)};
}

std::optional<json> FyMsg::decode(const engine::HttpResponse& response) const {
    ApiReply reply = read(response, false, std::string::npos);
    // A success without a body gives an optional that holds the empty text, not an absent one.
    if (reply.ok) return std::optional<json>(std::in_place, std::move(reply.body));
    trace("FyMsg failed: {}", response.error);
    return std::nullopt;
}

ApiReply FyMsg::decoded(const engine::HttpResponse& response, bool notShowTip) const {
    return read(response, notShowTip, kShortLog);
}

ApiReply FyMsg::getCodeData(const engine::HttpResponse& response, bool notShowTip) const {
    return read(response, notShowTip, std::string::npos);
}

std::string FyMsg::handleErrorCode(int code, bool notShowTip) {
    const auto text = HttpCode::Msg(code);
    trace("FyMsg error {} {}", code, text.value_or(""));
    // A code without a text is not shown to the player, whatever `notShowTip` says; the caller
    // gets, for example, "error code:799".
    if (!text) return fmt::format("error code:{}", code);
    if (!notShowTip) {
        const auto afterwards = [code] {
            if (meansLoginLost(code)) HttpClient::instance().prompts().showRegisterPanel();
        };
        // The same step serves both answers, so a lost login leads to the register panel whichever
        // the player picks. Without the tip the panel does not come up either.
        HttpClient::instance().prompts().showTip(*text, afterwards, afterwards);
    }
    return std::string(*text);
}

}  // namespace moonharbor::legacy
