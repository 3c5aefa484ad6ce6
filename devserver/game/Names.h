// Nicknames, for bots and as proposals to new players.
#pragma once

#include <string>

#include "devserver/game/Dice.h"

namespace moonharbor::devserver {

/// At most six Chinese characters, the width that a nickname may have.
std::string randomName(Dice& dice);

}  // namespace moonharbor::devserver
