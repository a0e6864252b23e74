// This computer's own network addresses, as a host offers them to its guests.
#pragma once

#include <string>
#include <vector>

// The dotted IPv4 addresses of the interfaces that are up: the others first, loopback last; never empty.
std::vector<std::string> LocalIPv4Addresses();
