// Writes scripts of the earliest binary generation for tests and fixtures: the 20-byte header, then the engine file
// of a text with the program's items, each packed through its records' WriteFields, before the closing item.
#pragma once

#include "Common/elements/OBElement.h"
#include "Common/file-formats/older-binary/O4Element.h"
#include "Common/file-formats/older-binary/O4PackObject.h"
#include "Common/file-formats/older-binary/O4PackObjectArray.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxeMemoryArrays.h"
#include "TxeText/Common/text/OBTxeWrapper.h"
#include "text-engine/txeEmbedPlacement.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeModes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class O4TestFile {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t kHeaderLength = 20;

    explicit O4TestFile(const OBTxeWrapper& text) : mEngineFile(EngineFile(text.EngineDocument())) {}

    void Add(std::int16_t key, const O4PackObject& record) { AddBytes(key, Taken(record.Pack(Memory()))); }
    void Add(std::int16_t key, const O4PackObjectArray& records) { AddBytes(key, Taken(records.Pack(Memory()))); }
    // An item whose data is given as it stands, damaged or not.
    void AddBytes(std::int16_t key, const Bytes& data)
    {
        txeItemHeader header;
        header.key = key;
        header.length = static_cast<std::int32_t>(data.size());
        std::uint8_t text[kTxeItemHeaderBytes];
        txeFormatItemHeader(header, text);
        mItems.insert(mItems.end(), text, text + kTxeItemHeaderBytes);
        mItems.insert(mItems.end(), data.begin(), data.end());
    }

    // Elements as the older generation stored them, each changed as asked before it is added.
    static O4PackObjectArray Elements(const std::vector<OBElement>& elements,
                                      const std::function<void(std::size_t, O4Element&)>& change = {})
    {
        O4PackObjectArray records;
        for (std::size_t index = 0; index < elements.size(); ++index) {
            const OBElement& element = elements[index];
            auto record = std::make_unique<O4Element>();
            record->SetName(element.GetName());
            record->returnName = element.GetReturnKey();
            record->font.fontName = element.GetFontSpec().GetName();
            record->font.pointSize = static_cast<std::int16_t>(element.GetFontSpec().GetSize());
            const OBParagraphSpec& paragraph = element.GetParagraphSpec();
            const OBStyleSheetID style = paragraph.GetStyleSheetID();
            record->values[O4Element::kStyleSheet] = static_cast<std::int16_t>(style.GetStyleID());
            record->values[O4Element::kParagraphStyle] = static_cast<std::int16_t>(style.GetParagraphStyleID());
            record->values[O4Element::kLeftIndent] = static_cast<std::int16_t>(paragraph.GetLeftIndent());
            record->values[O4Element::kRightIndent] = static_cast<std::int16_t>(paragraph.GetRightIndent());
            if (change)
                change(index, *record);
            records.Append(std::move(record));
        }
        return records;
    }

    // An object as the older generation embedded it: the engine kind and the record packed as its data.
    static void Embed(const OBTxeWrapper& text, std::int32_t offset, std::int32_t kind, const O4PackObject& record)
    {
        const Bytes data = Taken(record.Pack(Memory()));
        const txeMemory object = txeNewEmbed(OBTxeEngineGlobals(), kind, data.data(),
                                             static_cast<std::int32_t>(data.size()), kEmbedFlags, 0, 0, false);
        txeInsertEmbed(text.EngineDocument(), object, offset, 0, nullptr, 0, kTxeDrawNone);
    }

    // A text as the engine file image that notes and the header hold.
    static Bytes EngineFile(txeMemory document)
    {
        const txeMemory array = txeAllocMemory(Memory(), 1, 0, 0, txeClearRecords::No);
        if (OBWriteTxeDocument(document, array) != 0)
            throw std::runtime_error("the text could not be written");
        return Taken(array);
    }

    // The whole file; the header holds its length and sixteen bytes nobody reads.
    Bytes File() const
    {
        Bytes file{0, 0, 0, static_cast<std::uint8_t>(kHeaderLength)};
        file.resize(kHeaderLength, 0xA5);
        const std::size_t closing = ClosingItem();
        file.insert(file.end(), mEngineFile.begin(), mEngineFile.begin() + static_cast<std::ptrdiff_t>(closing));
        file.insert(file.end(), mItems.begin(), mItems.end());
        file.insert(file.end(), mEngineFile.begin() + static_cast<std::ptrdiff_t>(closing), mEngineFile.end());
        return file;
    }
    // Where each item the program reads begins in File(), in order.
    std::vector<std::size_t> ItemOffsets() const
    {
        std::vector<std::size_t> offsets;
        for (std::size_t offset = 0; offset < mItems.size();) {
            offsets.push_back(kHeaderLength + ClosingItem() + offset);
            offset += kTxeItemHeaderBytes + static_cast<std::size_t>(Header(mItems, offset).length);
        }
        return offsets;
    }

private:
    static constexpr std::uint32_t kEmbedFlags = 0x140000;

    static txeMemoryGlobals* Memory() { return OBTxeEngineGlobals()->memory; }

    static Bytes Taken(txeMemory array)
    {
        Bytes bytes(static_cast<std::size_t>(txeGetRecordCount(array)));
        if (!bytes.empty()) {
            const txeMemoryUse<std::uint8_t> held(array);
            std::copy(held.get(), held.get() + bytes.size(), bytes.begin());
        }
        txeDisposeMemory(array);
        return bytes;
    }

    static txeItemHeader Header(const Bytes& items, std::size_t offset)
    {
        txeItemHeader header;
        if (!txeParseItemHeader(items.data() + offset, &header))
            throw std::runtime_error("not an item header");
        return header;
    }

    std::size_t ClosingItem() const
    {
        for (std::size_t offset = 0; offset + kTxeItemHeaderBytes <= mEngineFile.size();) {
            const txeItemHeader header = Header(mEngineFile, offset);
            if (header.key == kTxeClosingKey)
                return offset;
            offset += kTxeItemHeaderBytes + static_cast<std::size_t>(header.length);
        }
        throw std::runtime_error("no closing item");
    }

    Bytes mEngineFile;
    Bytes mItems;
};
