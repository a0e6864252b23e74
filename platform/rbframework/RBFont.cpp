/*
 * Maps the companions' font names to Qt families and builds a QFont in pixel sizes. Names are
 * compared without regard to case, and an unknown one goes to Qt as it stands.
 */
#include "platform/rbframework/RBFont.h"

#include "platform/drawing/DrawingFont.h"
#include "platform/toolbox/QtStrings.h"
#include "platform/rbframework/RBString.h"

#include <QRawFont>

namespace RBFont {

namespace {

// Only for opening the raw font whose family name is read; it does not affect the size Make sets.
constexpr int kScriptSize = 12;

QString QtFamily(const std::string& family)
{
    if (RBString::Equal(family, Drawing::Font::kScriptFamily) || RBString::Equal(family, "Courier"))
        return Drawing::Font::Get(Drawing::Font::kScriptFamily, 0).RawFontAt(kScriptSize).familyName();
    if (family.empty() || RBString::Equal(family, "System"))
        return QString::fromStdString(Drawing::Font::InterfaceFamily());
    return FromRoman(family);
}

} // namespace

QFont Make(const std::string& family, int pixels, bool bold, bool italic, bool underline)
{
    QFont font(QtFamily(family));
    // Qt needs a pixel size above 0, so negative sizes take the usual one too.
    font.setPixelSize(pixels > 0 ? pixels : Drawing::Font::InterfaceSize());
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace RBFont
