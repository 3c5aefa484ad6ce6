// The player session: who is logged in, what they own, and the connection that carries it all. It raises
// LoginSuccess, MasterRefresh and EnterScene.
// `isMusicON` and `isEffectON` give the sound switches as the server last stored them, where the sound
// manager's switches may since have been flipped in the room's settings dialog; a settings screen that shows
// or sends the stored choice would read them. `getServerTime` and the integer half of the per-account storage
// (`getDBIntVal`, `setDBIntVal`) have no caller but their tests: they are for code that counts in the
// server's time rather than the phone's, as a countdown to an event, and for a module that keeps a number per
// account.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/EventDispatcher.h"
#include "engine/base/Service.h"
#include "modules/master/MasterDefine.h"

namespace moonharbor {

class MasterConnection;
struct Info;

struct PlayerSettings {
    bool music = false;
    bool effect = false;
    std::map<int, bool> pushSettings;  ///< by notification id; one that is not listed is off
};

struct PlayerRecord {
    std::string account;  ///< the game account, which is also the player's id in rooms
    int identifier = 0;   ///< the public number and invitation code
    std::string name;     ///< empty until the new-player setup is done
    MasterDefine::Sex sex = MasterDefine::SEX_FEMALE;
    std::string tmpName;  ///< this and `tmpSex` are the server's proposal for that setup
    MasterDefine::Sex tmpSex = MasterDefine::SEX_FEMALE;
    int money = 0;  ///< silver coins
    int rmb = 0;    ///< diamonds
    int inviteCnt = 0;
    std::time_t timeServer = 0;
    std::time_t createServer = 0;
    std::time_t createDate = 0;
    PlayerSettings settings;
};

class Master : public EventDispatcher, public Service<Master> {
public:
    /// Carries the new body picture of the earlier hero game, for which the player record has no field.
    static constexpr Channel<int> BodyChanged{"bodyChanged"};

    Master();
    ~Master() override;

    PlayerRecord& player() { return player_; }
    const PlayerRecord& player() const { return player_; }

    /// Logging in, the heartbeat and reconnection.
    MasterConnection& connection() { return *connection_; }

    const std::string& getAccount() const { return player_.account; }
    const std::string& getName() const { return player_.name; }
    MasterDefine::Sex getSex() const { return player_.sex; }
    int getIdentifier() const { return player_.identifier; }
    int getInviteCnt() const { return player_.inviteCnt; }
    int getMoney() const { return player_.money; }
    int getRmb() const { return player_.rmb; }
    bool isMusicON() const { return player_.settings.music; }
    bool isEffectON() const { return player_.settings.effect; }

    // These raise no event.
    void setAccount(std::string account) { player_.account = std::move(account); }
    void setMoney(int money) { player_.money = money; }
    void setRmb(int rmb) { player_.rmb = rmb; }

    /// Copies the fields that are present, sets the server clock by them, and raises MasterRefresh.
    void refreshInfo(const Info& info);
    void refreshInfo();

    /// Unix seconds; the device's own until the server has sent its time.
    static std::time_t getServerTime();

    /// Records a successful first login, and stores it for the next start.
    void onLogin(std::string account, std::string name, std::string token);

    /// Opens the unfinished game that the server has offered, or else the main scene.
    void enterScene();

    // Small values kept on the device for the logged-in account. Every write is flushed.
    std::string getDBStrVal(std::string_view modName, std::string_view key) const;
    void setDBStrVal(std::string_view modName, std::string_view key, std::string value);
    std::int64_t getDBIntVal(std::string_view modName, std::string_view key) const;
    void setDBIntVal(std::string_view modName, std::string_view key, std::int64_t value);

    void enterBackground();
    void enterForeground() {}

    /// Closes the connection and puts every field back to its default.
    void release();

private:
    std::string accountKey(std::string_view modName, std::string_view key) const;

    PlayerRecord player_;
    std::unique_ptr<MasterConnection> connection_;
    std::time_t serverClockOffset_ = 0;
    /// Of the last move to the background. Nothing reads it yet: it is what a return to the foreground would
    /// measure the time away by.
    std::time_t stopTime_;
};

}  // namespace moonharbor
