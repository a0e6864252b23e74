/*
 * Keeps one engine document, moves it to and from streams, answers range questions by asking the
 * engine, and copies one text to another. The engine does its file work through callbacks that
 * carry a number instead of a pointer; a link on the stack ties that number to the open stream and
 * holds a stream failure until the engine has returned. Write and Read both run between a begin
 * and an end hook, with the subclass's extra data after the engine's.
 */
#include "TxeText/Common/text/OBTxeWrapper.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "TxeText/Common/text/OBTxeTextHooks.h"
#include "TxeText/Common/text/StTxeReadTranslation.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeFileReader.h"
#include "text-engine/txeFileWriter.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeMemoryIo.h"
#include "text-engine/txeModes.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"

#include <exception>
#include <vector>

namespace {

constexpr const char* kSource = "TxeText/Common/OBTxeWrapper";
constexpr std::int16_t kCaretOff = 2;

// The engine names an io procedure's target by a 32-bit reference: each open read or write takes the next slot of
// this stack, so that a read nested inside another finds its own stream.
template <class Stream>
class StreamLink {
public:
    // References start at 1, the depth after the push: an outer read gets 1, one nested in it 2,
    // and 0 finds nothing.
    explicit StreamLink(Stream& stream) : mStream(stream)
    {
        Links().push_back(this);
        mReference = static_cast<txeMemory>(Links().size());
    }
    // Takes off the last entry whichever it is, so links must go in the reverse order of their
    // making, as locals do.
    ~StreamLink() { Links().pop_back(); }
    StreamLink(const StreamLink&) = delete;
    StreamLink& operator=(const StreamLink&) = delete;

    txeMemory Reference() const { return mReference; }
    static StreamLink* Find(txeMemory reference)
    {
        return reference > 0 && reference <= Links().size() ? Links()[reference - 1] : nullptr;
    }

    // A stream's own failure goes back to the engine as an error and comes out again when the engine returns;
    // the engine's own failures go on to its try frames.
    template <class Work>
    txeErrorCode Guard(Work&& work)
    {
        try {
            work(mStream);
            return 0;
        } catch (const OBException&) {
            mFailure = std::current_exception();
            return kTxeEndOfFile;
        }
    }
    void RethrowFailure() const
    {
        if (mFailure)
            std::rethrow_exception(mFailure);
    }

private:
    // One list per stream type, so input and output references are counted apart.
    static std::vector<StreamLink*>& Links()
    {
        static std::vector<StreamLink*> links;
        return links;
    }

    Stream& mStream;
    txeMemory mReference = 0;
    std::exception_ptr mFailure;
};

using InputLink = StreamLink<OBIStream>;
using OutputLink = StreamLink<OBOStream>;

// The bytes of a plain or array buffer of an io call, held in use while they are copied.
class IoBytes {
public:
    // For an array the buffer points to a memory reference, not to bytes. mArray must stay
    // declared before mBytes, because members are initialized in that order and mBytes depends on
    // it.
    IoBytes(void* buffer, std::int16_t operation)
        : mArray(operation == kTxeIoArray ? *static_cast<txeMemory*>(buffer) : kTxeNoMemory),
          mBytes(mArray ? txeUseMemory(mArray) : buffer)
    {
    }
    ~IoBytes()
    {
        if (mArray)
            txeUnuseMemory(mArray);
    }
    IoBytes(const IoBytes&) = delete;
    IoBytes& operator=(const IoBytes&) = delete;
    void* Get() const { return mBytes; }

private:
    txeMemory mArray;
    void* mBytes;
};

// Appends at the stream's own place; the engine's position is just counted on, and not after a
// failure. Operations other than bytes and arrays succeed and do nothing.
txeErrorCode WriteToStream(void* buffer, std::int16_t operation, std::int32_t* position, std::int32_t* length,
                           txeMemory reference)
{
    OutputLink* link = OutputLink::Find(reference);
    if (!link || (operation != kTxeIoBytes && operation != kTxeIoArray))
        return 0;
    const txeErrorCode code = link->Guard([&](OBOStream& stream) {
        const IoBytes bytes(buffer, operation);
        stream.WriteBytes(bytes.Get(), *length);
    });
    if (code == 0)
        *position += *length;
    return code;
}

// Unlike writing, each byte or array read seeks to the engine's position first, so the engine may
// jump about in the file. The position moves on after a success alone.
txeErrorCode ReadFromStream(void* buffer, std::int16_t operation, std::int32_t* position, std::int32_t* length,
                            txeMemory reference)
{
    InputLink* link = InputLink::Find(reference);
    if (!link)
        return 0;
    if (operation == kTxeIoEndOfFile)
        return link->Guard([&](OBIStream& stream) { *static_cast<std::int32_t*>(buffer) = stream.GetLimit(); });
    if (operation != kTxeIoBytes && operation != kTxeIoArray)
        return 0;
    const txeErrorCode code = link->Guard([&](OBIStream& stream) {
        // Checked before the seek and before the array is resized: with a limit of 100, position
        // 100 passes and 101 is refused.
        if (*position < 0 || *length < 0 || *position > stream.GetLimit())
            OBThrowCorruptedFile();
        stream.SetPosition(*position);
        // Sized before IoBytes takes the pointer, which must be to the block at its final size.
        if (operation == kTxeIoArray)
            txeSetMemorySize(*static_cast<txeMemory*>(buffer), *length);
        const IoBytes bytes(buffer, operation);
        stream.ReadBytes(bytes.Get(), *length);
    });
    if (code == 0)
        *position += *length;
    return code;
}

void EmptyText(txeMemory document)
{
    const txeOffsetPair whole{0, txeTextSize(document)};
    if (whole.end > 0)
        txeDeleteRange(document, &whole, kTxeDrawNone);
}

} // namespace

OBTxeWrapper::OBTxeWrapper() : mDocument(kTxeNoMemory), mOwnership(OBTxeOwnership::Owned)
{
    txeGlobals* globals = OBTxeEngineGlobals();
    OB_ASSERT(globals, kSource);
    mDocument = txeNewDocument(globals);
    if (mDocument == kTxeNoMemory)
        throw OBException("There is not enough memory to make a new text.", kTxeOutOfMemory);
    txeSetActive(mDocument, kCaretOff, kCaretOff, txeDraw::No);
    BindToDocument();
}

OBTxeWrapper::OBTxeWrapper(txeMemory document, OBTxeOwnership ownership) : mDocument(document), mOwnership(ownership)
{
    OB_ASSERT(document != kTxeNoMemory, kSource);
    BindToDocument();
}

OBTxeWrapper::~OBTxeWrapper()
{
    OBForgetTxeTextOwner(this);
    if (!IsBorrowed())
        txeDisposeDocument(mDocument);
}

std::int32_t OBTxeWrapper::TextLength() const
{
    return txeTextSize(mDocument);
}

void OBTxeWrapper::BindToDocument()
{
    if (!IsBorrowed())
        txeMemoryUse<txeDocument>(mDocument)->owner = this;
}

void OBTxeWrapper::EndRead()
{
    // Set again after the read, which replaced the document's content, so that the owner reference
    // holds after a failed read too.
    BindToDocument();
    if (!IsBorrowed())
        txeSetActive(mDocument, kCaretOff, kCaretOff, txeDraw::Yes);
}

// The last EndWrite stands outside the try, so an exception from it does not bring on a second
// call; after one from BeginWrite, EndWrite is not called.
void OBTxeWrapper::Write(OBOStream& stream) const
{
    BeginWrite();
    try {
        WriteEngineData(stream);
        WriteExtra(stream);
    } catch (...) {
        // A failed save leaves the text as it was, change reporting included.
        EndWrite();
        throw;
    }
    EndWrite();
}

void OBTxeWrapper::WriteEngineData(OBOStream& stream) const
{
    OutputLink link(stream);
    // Counted from 0 wherever the stream stands, since WriteToStream does not seek by it;
    // ReadEngineData has to start from the stream's real position.
    std::int32_t position = 0;
    // The items, then the embedded objects (txeWriteEmbeds), then the closing item (txeWriteEndItem).
    const txeErrorCode code = txeWriteDocumentItems(mDocument, &position, WriteToStream, link.Reference());
    // The stream's own exception goes first; otherwise the code that Guard returned in its place
    // would surface as an engine error.
    link.RethrowFailure();
    if (code != 0)
        throw OBFileException(code);
}

void OBTxeWrapper::Read(OBIStream& stream)
{
    ReadFrom(stream, true);
}

void OBTxeWrapper::ReadEngineFile(OBIStream& stream)
{
    ReadFrom(stream, false);
}

// EmptyText runs before EndRead, because EndRead may draw the document. It also runs when the
// extra data fails after a good engine read.
void OBTxeWrapper::ReadFrom(OBIStream& stream, bool withExtra)
{
    BeginRead();
    try {
        ReadEngineData(stream);
        if (withExtra)
            ReadExtra(stream);
    } catch (...) {
        // A half-read text is never shown nor saved over its file.
        EmptyText(mDocument);
        EndRead();
        throw;
    }
    EndRead();
}

void OBTxeWrapper::ReadEngineData(OBIStream& stream)
{
    const StTxeReadTranslation translation;
    InputLink link(stream);
    // An engine part from 40 to 300 ends with the position at 300, and the stream is set there so
    // that ReadExtra starts right behind it.
    std::int32_t position = stream.GetPosition();
    const txeErrorCode code = txeReadDocument(mDocument, &position, nullptr, 0, ReadFromStream, link.Reference());
    link.RethrowFailure();
    if (code != 0)
        OBThrowCorruptedFile();
    // The engine counts the closing item's data without reading it.
    stream.SetPosition(position);
    mTranslatedOnRead = translation.WasTranslated();
}

// Copies through a memory stream in the same form as a save, which brings the subclass's extra
// data along.
void OBTxeWrapper::Assign(const OBTxeWrapper& source)
{
    if (&source == this)
        return;
    OBMemObject memory(1024, 1024);
    OBOStream output(memory);
    output.WriteObject(source);
    memory.SetPosition(0);
    OBIStream input(memory);
    input.ReadObject(*this);
}

OBGenericRange<int> OBTxeWrapper::ParagraphRangeAt(std::int32_t offset)
{
    std::int32_t start = 0;
    std::int32_t end = 0;
    txeGetParagraphBounds(offset, &start, &end, mDocument);
    return {start, end};
}

OBGenericRange<int> OBTxeWrapper::WordRangeAt(std::int32_t offset)
{
    std::int32_t start = 0;
    std::int32_t end = 0;
    txeWordBounds(mDocument, offset, &start, &end, txeBoundsDirection::Forward, txeWordBlanks::Exclude);
    return {start, end};
}

OBGenericRange<int> OBTxeWrapper::LineRangeAt(std::int32_t offset)
{
    std::int32_t start = 0;
    std::int32_t end = 0;
    // Line breaks come from the layout, so it must reach the offset before the engine is asked for
    // the line.
    OBTxeLayOutThrough(mDocument, offset);
    txeLineRangeAt(offset, &start, &end, mDocument);
    return {start, end};
}

OBGenericRange<int> OBTxeWrapper::PageRange(std::int32_t page)
{
    return OBTxePageRange(mDocument, page);
}

OBGenericRange<int> OBTxeWrapper::SelectionRange()
{
    std::int32_t start = 0;
    std::int32_t end = 0;
    txeSelectionBounds(mDocument, &start, &end);
    return {start, end};
}

OBGenericRange<int> OBTxeWrapper::DocumentRange()
{
    return {0, TextLength()};
}

std::int32_t OBTxeWrapper::OffsetOf(const OBTextPosition& position)
{
    return position.GetOffset(*this);
}

std::int32_t OBTxeWrapper::OffsetAtPoint(const OBGenericPoint<int>& point)
{
    const txePoint at = OBToTxePoint(point);
    return txeOffsetAtPoint(nullptr, &at, mDocument);
}

std::int32_t OBTxeWrapper::AnchorOffset()
{
    return txeMemoryUse<txeDocument>(mDocument)->anchorOffset;
}

// Goes by the rectangle around the visible area: if the area is not itself a rectangle, the range
// can take in text outside it.
OBGenericRange<int> OBTxeWrapper::VisibleRange()
{
    txeRect visible;
    txeShapeBounds(&visible, txeMemoryUse<txeDocument>(mDocument)->visibleArea);
    return GetRange(OBRectangleRangeSpec(OBFromTxeRect(visible)));
}

std::int32_t OBTxeWrapper::CharacterAt(std::int32_t offset)
{
    return OBTxeCharAt(mDocument, offset);
}
