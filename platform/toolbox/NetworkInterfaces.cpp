/*
 * Sorts the IPv4 addresses of the running interfaces into two lists, loopback and others, and
 * joins them so that a caller taking the first gets an outside address when there is one.
 */
#include "platform/toolbox/NetworkInterfaces.h"

#include <QNetworkInterface>

namespace {

constexpr const char* kLoopback = "127.0.0.1";

} // namespace

std::vector<std::string> LocalIPv4Addresses()
{
    std::vector<std::string> others;
    std::vector<std::string> loopbacks;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            (address.isLoopback() ? loopbacks : others).push_back(address.toString().toStdString());
        }
    }
    // With no loopback interface up the list still gets one entry, which keeps the result from
    // being empty.
    if (loopbacks.empty())
        loopbacks.emplace_back(kLoopback);
    others.insert(others.end(), loopbacks.begin(), loopbacks.end());
    return others;
}
