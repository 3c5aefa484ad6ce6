// Random identities that last as long as the writable directory. They are credentials, so they come from
// the system's entropy, never from the run's seeded random source.
#pragma once

#include <string>
#include <string_view>

namespace moonharbor {

/// The 32 hexadecimal digits kept in that file of the writable directory, made on first use.
std::string loadIdentity(std::string_view fileName);

/// Removes what writes of that file, cut short by the end of their process, left behind.
void removeAbandonedIdentityDrafts(std::string_view fileName);

}  // namespace moonharbor
