// One text-engine document held for a styled text: stored on streams in the engine's own file format, and the
// accessor against which the text's ranges resolve.
//
// Invariant: the document is never null, and unless it is borrowed its owner reference points to this wrapper.
#pragma once

#include "Core/Common/text-services/OBRangeSpecAccessor.h"
#include "Core/Common/streams/OBStreamObject.h"
#include "text-engine/txeRecords.h"

enum class OBTxeOwnership { Owned, Borrowed };

class OBTxeWrapper : public OBStreamObject, public OBRangeSpecAccessor {
public:
    // A new, inactive document of the engine's defaults, owned. The engine must be started.
    OBTxeWrapper();
    // An existing document; a borrowed one is neither disposed nor told of this wrapper.
    OBTxeWrapper(txeMemory document, OBTxeOwnership ownership);
    OBTxeWrapper(const OBTxeWrapper&) = delete;
    OBTxeWrapper& operator=(const OBTxeWrapper&) = delete;
    ~OBTxeWrapper() override;

    // The engine file format of the document, then WriteExtra. An engine error throws OBFileException.
    void Write(OBOStream& stream) const final;
    // Replaces the document from the stream. Damaged engine data throws the corrupted-file error and leaves the
    // text empty.
    void Read(OBIStream& stream) final;
    // The same from an engine file alone, with no stored data behind it, as the earliest scripts hold their text.
    void ReadEngineFile(OBIStream& stream);
    // The source's whole content, extra data included; nothing when the source is this wrapper.
    virtual void Assign(const OBTxeWrapper& source);

    txeMemory EngineDocument() const { return mDocument; }
    std::int32_t TextLength() const;
    bool IsBorrowed() const { return mOwnership == OBTxeOwnership::Borrowed; }
    // Whether the last Read had to convert characters written in another character set.
    bool WasTranslatedOnRead() const { return mTranslatedOnRead; }

protected:
    // Brackets of Write and Read for the stored data of subclasses.
    virtual void BeginWrite() const {}
    virtual void EndWrite() const {}
    virtual void BeginRead() {}
    virtual void EndRead();
    virtual void WriteExtra(OBOStream&) const {}
    virtual void ReadExtra(OBIStream&) {}

    OBGenericRange<int> ParagraphRangeAt(std::int32_t offset) override;
    OBGenericRange<int> WordRangeAt(std::int32_t offset) override;
    OBGenericRange<int> LineRangeAt(std::int32_t offset) override;
    // From the first line on the page to the first line on the next; a page past the last starts at the last
    // line and ends at the text's end.
    OBGenericRange<int> PageRange(std::int32_t page) override;
    // From the lowest start to the highest end of all selected ranges.
    OBGenericRange<int> SelectionRange() override;
    OBGenericRange<int> DocumentRange() override;
    std::int32_t OffsetOf(const OBTextPosition& position) override;
    std::int32_t OffsetAtPoint(const OBGenericPoint<int>& point) override;
    std::int32_t AnchorOffset() override;
    OBGenericRange<int> VisibleRange() override;
    std::int32_t CharacterAt(std::int32_t offset) override;

private:
    void BindToDocument();
    void WriteEngineData(OBOStream& stream) const;
    void ReadEngineData(OBIStream& stream);
    void ReadFrom(OBIStream& stream, bool withExtra);

    txeMemory mDocument;
    OBTxeOwnership mOwnership;
    bool mTranslatedOnRead = false;
};
