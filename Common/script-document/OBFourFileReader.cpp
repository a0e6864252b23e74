/*
 * Reads an old binary script in two stages. First the engine fills the text while HandleItem
 * collects the items it meets as raw bytes; then, with the engine finished, the items are
 * converted in file order and the title page, dual dialogues, page setup and element formats
 * follow. The engine calls back through a static function, so a shared list of reads under way
 * links its document to the right read. Guard objects undo handlers, drawing suppression and
 * stream position on every way out.
 */
#include "Common/script-document/OBFourFileReader.h"

#include "Common/file-formats/older-binary/O4EmbeddedConversions.h"
#include "Common/file-formats/older-binary/O4StoredItem.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/StUnrecordedEdits.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Core/Common/graphics/OBWaitCursor.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeFileReader.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeMemoryIo.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace {

// Both the header's size and the value its first four bytes must hold.
constexpr std::int32_t kHeaderLength = 20;
constexpr std::uint32_t kEncodingMask = 0x0FFFFF00;
constexpr std::uint32_t kFunctionKeyEncoding = 0x100;

// One read under way: the engine document it fills and the items handed to the program, in file order.
struct ReadInProgress {
    txeMemory engineDocument;
    std::vector<O4StoredItem> items;
};

// Used as a stack: the read begun last stands at the back.
std::vector<ReadInProgress*>& Reads()
{
    static std::vector<ReadInProgress*> reads;
    return reads;
}

// Compares the engine's memory handle with the document's own; null when no read under way fills
// that document.
ReadInProgress* ReadOf(const txeDocument* document)
{
    for (ReadInProgress* read : Reads()) {
        if (read->engineDocument == document->self)
            return read;
    }
    return nullptr;
}

// The program's item keys go to HandleItem for the span of one read, and the read is found by its engine document;
// both are undone however the read ends.
class StItemHandlers {
public:
    explicit StItemHandlers(ReadInProgress& read) : mGlobals(OBTxeEngineGlobals())
    {
        // Entered before the engine starts, since HandleItem drops an item whose read it cannot
        // find.
        Reads().push_back(&read);
        // A read begun inside another finds the handlers already installed.
        if (Reads().size() > 1)
            return;
        for (const std::int16_t key : O4StoredItem::Keys())
            txeInstallFileHandler(mGlobals, key, &OBFourFileReader::HandleItem, nullptr, nullptr, nullptr);
    }
    ~StItemHandlers()
    {
        // Takes off the back entry, so nested reads must end in the reverse order of their start.
        // The handlers go only with the outermost one.
        Reads().pop_back();
        if (!Reads().empty())
            return;
        for (const std::int16_t key : O4StoredItem::Keys())
            txeRemoveFileHandler(mGlobals, key);
    }
    StItemHandlers(const StItemHandlers&) = delete;
    StItemHandlers& operator=(const StItemHandlers&) = delete;

private:
    txeGlobals* mGlobals;
};

// Holds drawing back for a scope, and resumes it even when an exception ends the read.
class StSuppressDrawing {
public:
    explicit StSuppressDrawing(OBTxeText& text) : mText(text) { mText.SuppressDrawing(); }
    ~StSuppressDrawing() { mText.ResumeDrawing(false); }
    StSuppressDrawing(const StSuppressDrawing&) = delete;
    StSuppressDrawing& operator=(const StSuppressDrawing&) = delete;

private:
    OBTxeText& mText;
};

// Rewinds when the scope ends, so early returns and exceptions leave the stream at its start too.
class StRewind {
public:
    explicit StRewind(OBIStream& stream) : mStream(stream) {}
    ~StRewind() { mStream.Rewind(); }
    StRewind(const StRewind&) = delete;
    StRewind& operator=(const StRewind&) = delete;

private:
    OBIStream& mStream;
};

// The whole file, from offset 0, in memory: the engine and the record readers bound every length by it.
OBMemObject WholeFile(OBIStream& stream)
{
    stream.SetPosition(0);
    const std::int32_t size = stream.GetSize();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(size, 0)));
    stream.ReadBytes(bytes.data(), size);
    OBMemObject memory(size);
    memory.Write(bytes.data(), size);
    // Writing left the position at the end; the header is read from the start.
    memory.SetPosition(0);
    return memory;
}

// The first byte weighs most: 0, 0, 0, 20 gives 20.
std::uint32_t BigEndian(const std::array<std::uint8_t, 4>& bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
        static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// The engine's check over the bytes from the position on.
bool EngineFileAt(OBIStream& stream, std::int32_t position)
{
    const std::int32_t size = stream.GetSize();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    stream.SetPosition(0);
    stream.ReadBytes(bytes.data(), size);
    // Reading everything moved the stream, so it goes back to where the caller expects it.
    stream.SetPosition(position);
    txeMemoryGlobals* memory = OBTxeEngineGlobals()->memory;
    const txeMemory file = txeNewMemoryFromBuffer(memory, bytes.data(), 1, size);
    const txeErrorCode code = txeIsEngineFile(position, txeMemoryReadProc, file);
    txeDisposeMemory(file);
    return code == 0;
}

// From the last, so that the earlier positions hold. A position where no two speeches stand leaves the text as it
// is: nothing is lost, the speeches stay paragraphs.
void RebuildDualDialogues(OBSPText& text, std::vector<std::int32_t> positions)
{
    // Sorting also brings equal positions together, which unique needs: 40, 90, 40 becomes 90, 40.
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    const StUnrecordedEdits unrecorded(text);
    for (const std::int32_t position : positions)
        OBEmbeddedDualDialogue::MakeFromExpanded(text, position);
}

} // namespace

bool OBFourFileReader::Probe(OBIDataStream& stream)
{
    const StRewind rewind(stream);
    stream.SetPosition(0);
    return ReadHeader(stream, true);
}

bool OBFourFileReader::ReadHeader(OBIStream& stream, bool checkEngine)
{
    // Measured from the current position, so a remainder that is too short fails before any byte
    // is read.
    if (stream.GetSize() - stream.GetPosition() < kHeaderLength)
        return false;
    std::array<std::uint8_t, 4> length{};
    stream.ReadBytes(length.data(), static_cast<std::int32_t>(length.size()));
    if (BigEndian(length) != static_cast<std::uint32_t>(kHeaderLength))
        return false;
    // The rest of the header is not used.
    std::array<std::uint8_t, kHeaderLength - 4> rest{};
    stream.ReadBytes(rest.data(), static_cast<std::int32_t>(rest.size()));
    return !checkEngine || EngineFileAt(stream, stream.GetPosition());
}

void OBFourFileReader::ReadDocument(OBIDataStream& stream, OBSPDocument& document)
{
    const OBWaitCursor wait;
    const StRewind rewind(stream);
    // Copying the file and checking its header come before the document is touched, so a wrong
    // header throws with the document unchanged.
    OBMemObject file = WholeFile(stream);
    OBIStream input(file);
    if (!ReadHeader(input, false))
        OBThrowCorruptedFile();
    OBSPText& text = *document.GetSPText();
    // Declared outside the handlers' scope because the items are converted after the handlers are
    // gone.
    ReadInProgress read{text.EngineDocument(), {}};
    {
        const StSuppressDrawing suppress(text);
        {
            // The handlers cover only the engine's read, the one step that calls HandleItem.
            const StItemHandlers handlers(read);
            text.ReadEngineFile(input);
        }
        O4StoredItem::Results results;
        for (const O4StoredItem& item : read.items)
            item.Convert(text, results);
        // Without title page records among the items, the document's title page is not built here.
        if (const auto& titlePage = results.titlePage)
            OBSPDocument::BuildTitlePage(document.GetTitlePage(), (*titlePage)[0], (*titlePage)[1], (*titlePage)[2]);
        if (text.WasTranslatedOnRead())
            text.Data().TranslateStoredNames();
        FinishRead(document, results.dualDialogues);
    }
}

// Runs inside ReadEngineFile, once for an item, and only stores it. The return value is 1 even
// when the document belongs to no read or there is no data, so such an item is passed over.
std::int32_t OBFourFileReader::HandleItem(txeDocument* document, std::int16_t key, void* data, void*,
                                          std::int32_t length, std::int32_t*)
{
    ReadInProgress* read = ReadOf(document);
    if (!read || !data)
        return 1;
    // The read arguments open with the item's bytes.
    const txeMemory buffer = *static_cast<const txeMemory*>(data);
    // Never copies more than the buffer holds: a stated length of 40 with 32 bytes present gives
    // 32. With nothing to copy, the item is still stored, empty.
    const std::int32_t held = std::min(length, txeGetRecordCount(buffer));
    std::vector<std::uint8_t> bytes;
    if (held > 0) {
        const txeMemoryUse<std::uint8_t> stored(buffer);
        // The bytes are copied because the item is converted long after this call has returned.
        bytes.assign(stored.get(), stored.get() + held);
    }
    // The mask ignores the low byte and the top four bits, so 0x142 still counts as 0x100.
    const bool functionKeys = (document->textEncoding & kEncodingMask) == kFunctionKeyEncoding;
    read->items.emplace_back(key, std::move(bytes), functionKeys);
    return 1;
}

// Works on the converted text. Formats come last, so they also reach the paragraphs left after the
// notes and dual dialogues have been rebuilt.
void OBFourFileReader::FinishRead(OBSPDocument& document, const std::vector<std::int32_t>& dualDialogues) const
{
    OBSPText& text = *document.GetSPText();
    ConvertEmbeddedNotes(text, text.Data().Data().mScriptNoteMgr.GetDefinitions());
    RebuildDualDialogues(text, dualDialogues);
    document.UpdatePageSetup();
    // The paragraphs take the formats of the converted elements.
    const OBElementList elements = text.Elements();
    text.ApplyElementFormats(elements);
}
