/*
 * Wraps each array entry in a stream that lives for one callback, so the callback must not keep
 * it.
 */
#include "platform/framework/LStreamObjects.h"

#include <QJsonArray>
#include <QJsonObject>

void ForEachStreamObject(const LStream& stream, const char* key, const std::function<void(const LStream&)>& read)
{
    for (const QJsonValue& value : stream.GetDescription()[key].toArray()) {
        const QJsonObject object = value.toObject();
        read(LStream(object));
    }
}
