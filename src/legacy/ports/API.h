// The calls of the HTTP game API. The host that makes them says which there are.
#pragma once

#include <map>
#include <string>

namespace moonharbor::legacy {

/// From module name and action name to the id of the call.
using API = std::map<std::string, std::map<std::string, int>>;

}  // namespace moonharbor::legacy
