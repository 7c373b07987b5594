/*
 * Checks how text becomes end points, addresses and URLs: what is accepted and in which normal
 * form, and what is refused with an ArgumentException. The lookup of localhost depends on the
 * system's resolver and is skipped where that cannot answer.
 */
#include "core/Exception.h"
#include "net/address/NetworkHelper.h"
#include "net/support/NameLookup.h"
#include "net/websocket/Url.h"

#include <gmock/gmock.h>

namespace Orvo {

namespace {

using namespace std::string_view_literals;

TEST(AddressTest, ParsesLiteralEndPointsOnly)
{
    const std::pair<const char*, const char*> valid[] = {
        {"10.0.0.5:7000", "10.0.0.5:7000"},
        {"::1:7000", "[::1]:7000"},
        {"[fe80::1%3]:65535", "[fe80::1%3]:65535"},
    };
    for (const auto& [text, printed] : valid) {
        EXPECT_EQ(NetworkHelper::ToIPEndPoint(text).ToString(), printed);
    }
    // The sv suffix keeps the zero byte inside one of the texts; a plain C string would end there
    // and hide the x. 65536 is one above the highest port.
    for (const std::string_view text :
         {""sv, "10.0.0.5"sv, "10.0.0.5:"sv, ":1"sv, "10.0.0.5:7x"sv, "10.0.0.5:-1"sv, "10.0.0.5:65536"sv,
          "localhost:1"sv, "10.0.0.5\0x:1"sv, "[:1"sv}) {
        EXPECT_THROW(static_cast<void>(NetworkHelper::ToIPEndPoint(text)), ArgumentException) << text;
    }
}

TEST(AddressTest, PrefersIPv4ThenTheLastAddress)
{
    const IPAddress v4 = IPAddress::Loopback();
    const IPAddress v6 = IPAddress::Parse("::1");
    const IPAddress other = IPAddress::Parse("::2");
    // IPv4 wins wherever it stands; without one the last address is taken, and an empty list gives
    // nothing.
    EXPECT_EQ(NetworkHelper::PreferIPv4(std::array{v6, v4, other}), v4);
    EXPECT_EQ(NetworkHelper::PreferIPv4(std::array{v6, other}), other);
    EXPECT_EQ(NetworkHelper::PreferIPv4({}), std::nullopt);
    EXPECT_THAT(NetworkHelper::GetAddressIPs(), testing::Not(testing::Contains(v4.ToString())));
}

TEST(AddressTest, LooksUpTheIPv4AddressOfAName)
{
    if (const auto reason = CannotResolve("localhost")) {
        GTEST_SKIP() << *reason;
    }
    EXPECT_EQ(NetworkHelper::GetHostAddress("localhost"), IPAddress::Loopback());
}

TEST(AddressTest, SplitsUrls)
{
    // A missing port becomes 80 and a missing path a slash, even before a query, whose own colon
    // must not be read as a port. Brackets are dropped from the host.
    const std::tuple<const char*, const char*, int, const char*> valid[] = {
        {"ws://here", "here", 80, "/"},
        {"ws://here:81?a=b:c", "here", 81, "/?a=b:c"},
        {"ws://[::1]/a/b", "::1", 80, "/a/b"},
        {"ws://[::1]:82/", "::1", 82, "/"},
    };
    for (const auto& [text, host, port, target] : valid) {
        const Url url = Url::Parse(text, "ws");
        EXPECT_EQ(std::tie(url.host, url.port, url.target), std::tie(host, port, target)) << text;
    }
    for (const char* text :
         {"wss://here/", "ws://", "ws://here:/", "ws://here:70000/", "ws://here/\r\nX: y"}) {
        EXPECT_THROW(static_cast<void>(Url::Parse(text, "ws")), ArgumentException) << text;
    }
}

}

}
