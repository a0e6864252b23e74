/*
 * Looks up a numbered set of traits through UReanimator, writes font, size and face straight into
 * the port, and hands colour and justification back, since those are for the caller to use.
 */
#include "platform/framework/UTextTraits.h"

#include "platform/framework/UReanimator.h"

#include <QJsonArray>
#include <QJsonObject>

UTextTraits::Applied UTextTraits::SetPortTextTraits(SInt16 traitsID, Drawing::Port& port)
{
    Applied applied;
    QJsonObject traits;
    if (!UReanimator::FindTextTraits(traitsID, traits))
        return applied;
    if (traits.contains("font"))
        port.SetTextFont(traits["font"].toString().toStdString());
    // An absent size reads as 0 and leaves the port's alone.
    if (traits["size"].toDouble() > 0)
        port.SetTextSize(traits["size"].toDouble());
    // An absent key reads as false, so traits that name neither face turn a bold port plain.
    port.SetTextFace((traits["bold"].toBool() ? Drawing::kBoldFace : 0) |
                     (traits["italic"].toBool() ? Drawing::kItalicFace : 0));
    const QJsonArray colour = traits["color"].toArray();
    if (colour.size() == 3)
        applied.colour = {static_cast<std::uint16_t>(colour[0].toInt()), static_cast<std::uint16_t>(colour[1].toInt()),
                          static_cast<std::uint16_t>(colour[2].toInt())};
    const QString justification = traits["justification"].toString();
    if (justification == "center")
        applied.justification = Drawing::TextJustification::Center;
    else if (justification == "right")
        applied.justification = Drawing::TextJustification::Right;
    return applied;
}
