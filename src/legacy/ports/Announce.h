// The announcement that the host received at login, kept so that the player can read it again.
#pragma once

#include <string>

#include "engine/base/Service.h"

namespace moonharbor::legacy {

class Announce : public Service<Announce> {
public:
    const std::string& getLoginAnnounce() const { return loginAnnounce_; }
    void setLoginAnnounce(std::string text) { loginAnnounce_ = std::move(text); }

private:
    std::string loginAnnounce_;
};

}  // namespace moonharbor::legacy
