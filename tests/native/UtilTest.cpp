/*
 * Pins the digest helper to the standard MD5 of "abc" in lower-case hex.
 */
#include <gmock/gmock.h>

#include "native/Util.h"

namespace moonharbor::test {
namespace {

TEST(UtilTest, DigestsAreLowerCaseMd5) {
    EXPECT_EQ(TZ::Util::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace moonharbor::test
