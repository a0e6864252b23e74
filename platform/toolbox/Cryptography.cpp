/*
 * Provides random bytes and HMAC-SHA-256 through Qt, returning raw bytes in a std::string that may
 * include NULs.
 */
#include "platform/toolbox/Cryptography.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <vector>

std::string SystemRandomBytes(std::size_t count)
{
    // Rounds up to whole words: 5 bytes need (5 + 3) / 4 = 2, leaving 3 bytes unused.
    std::vector<quint32> words((count + sizeof(quint32) - 1) / sizeof(quint32));
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    return std::string(reinterpret_cast<const char*>(words.data()), count);
}

std::string HmacSha256(std::string_view key, std::string_view message)
{
    const auto bytesOf = [](std::string_view bytes) {
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    // Qt takes the message before the key, the reverse of this function's order.
    return QMessageAuthenticationCode::hash(bytesOf(message), bytesOf(key), QCryptographicHash::Sha256).toStdString();
}
