/*
 * Gives a stored reference its own text and a rectangle. The static readers build each piece apart
 * from the object, and Take then puts head, text and rectangle in together, so a read that throws
 * before Take leaves the old content alone. The constructors taking an item or record load just
 * the type and values, because the base class does its reading before the text exists.
 */
#include "TxeText/Common/embedded/OBEmbeddedTextRef.h"

#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <cstdint>
#include <limits>

namespace {

std::shared_ptr<OBTxeText> NewEmptyText()
{
    return std::make_shared<OBTxeText>(nullptr, nullptr);
}

} // namespace

OBEmbeddedTextRef::OBEmbeddedTextRef(std::int32_t type, std::int32_t value1, std::int32_t value2)
    : OBEmbeddedRef(type, value1, value2), mText(NewEmptyText())
{
}

OBEmbeddedTextRef::OBEmbeddedTextRef(txeMemory item) : OBEmbeddedRef(item), mText(NewEmptyText()) {}

OBEmbeddedTextRef::OBEmbeddedTextRef(const txeEmbedObject& record) : OBEmbeddedRef(record), mText(NewEmptyText())
{
}

void OBEmbeddedTextRef::SetText(const OBTxeText& text)
{
    // Assigned into the existing text, so holders of the shared pointer from Text see the change.
    mText->Assign(text);
}

std::unique_ptr<OBTxeText> OBEmbeddedTextRef::ReadText(OBIStream& stream)
{
    auto text = std::make_unique<OBTxeText>(nullptr, nullptr);
    RequireBytes(stream, 4);
    stream.ReadObject(*text);
    return text;
}

OBGenericRect<int> OBEmbeddedTextRef::ReadRect(OBIStream& stream)
{
    // Four values of 4 bytes, read in the order WriteRect writes them.
    RequireBytes(stream, 16);
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    stream >> left >> top >> right >> bottom;
    // A rectangle whose width or height no int holds is damage, and would overflow wherever it is measured.
    const auto fits = [](std::int64_t from, std::int64_t to) {
        // Widened to 64 bits so the subtraction cannot overflow: -2000000000 to 2000000000 gives
        // 4000000000, which is refused.
        const std::int64_t size = to - from;
        return size >= std::numeric_limits<std::int32_t>::min() && size <= std::numeric_limits<std::int32_t>::max();
    };
    if (!fits(left, right) || !fits(top, bottom))
        OBThrowCorruptedFile();
    return {left, top, right, bottom};
}

void OBEmbeddedTextRef::WriteRect(OBOStream& stream) const
{
    stream << mRect.Left() << mRect.Top() << mRect.Right() << mRect.Bottom();
}

void OBEmbeddedTextRef::Take(const Head& head, const OBTxeText& text, const OBGenericRect<int>& rect)
{
    SetHead(head);
    SetText(text);
    mRect = rect;
}
