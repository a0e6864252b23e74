// Where a collaboration socket listens or connects: a host name or dotted address, and a port.
#pragma once

#include <cstdint>
#include <string>

struct OBNetworkAddress {
    std::string mHost;
    std::int32_t mPort = 0;
};
