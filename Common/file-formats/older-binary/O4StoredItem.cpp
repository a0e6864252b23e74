/*
 * Turns the raw bytes of one stored item into changes to a script text. A table ties each item key
 * to the record class that unpacks it, to whether the item holds one record or an array, and to
 * the function that applies the result. Convert looks up its key, unpacks the bytes through a
 * prototype record and calls that function. Most results go straight into the text; title page
 * entries and dual dialogue positions go into Results for the caller.
 */
#include "Common/file-formats/older-binary/O4StoredItem.h"

#include "Common/file-formats/older-binary/O4Conversions.h"
#include "Common/file-formats/older-binary/O4DeletionDataObject.h"
#include "Common/file-formats/older-binary/O4DocumentPref.h"
#include "Common/file-formats/older-binary/O4DualDialogObject.h"
#include "Common/file-formats/older-binary/O4EmbeddedConversions.h"
#include "Common/file-formats/older-binary/O4Element.h"
#include "Common/file-formats/older-binary/O4HeaderText.h"
#include "Common/file-formats/older-binary/O4LockedDataObject.h"
#include "Common/file-formats/older-binary/O4MacroName.h"
#include "Common/file-formats/older-binary/O4MoreContinued.h"
#include "Common/file-formats/older-binary/O4NameObject.h"
#include "Common/file-formats/older-binary/O4NoteMarker.h"
#include "Common/file-formats/older-binary/O4OmbrelData.h"
#include "Common/file-formats/older-binary/O4PageLayout.h"
#include "Common/file-formats/older-binary/O4ParDataObject.h"
#include "Common/file-formats/older-binary/O4RevisionObject.h"
#include "Common/file-formats/older-binary/O4TitlePageObject.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"

#include <functional>
#include <map>
#include <memory>

namespace {

// The item's bytes as the engine array the walker reads, disposed however the conversion ends.
class ItemBytes {
public:
    // The element size is one byte, so the element count passed is the byte count.
    explicit ItemBytes(const std::vector<std::uint8_t>& bytes)
        : mArray(txeNewMemoryFromBuffer(OBTxeEngineGlobals()->memory, bytes.data(), 1,
                                        static_cast<std::int32_t>(bytes.size())))
    {
    }
    ~ItemBytes() { txeDisposeMemory(mArray); }
    // The destructor disposes of the array, so a copy would dispose of it a second time.
    ItemBytes(const ItemBytes&) = delete;
    ItemBytes& operator=(const ItemBytes&) = delete;
    txeMemory Get() const { return mArray; }

private:
    txeMemory mArray;
};

// What the table holds for one key. The converter gets either the record or the array, as the
// array flag says, and the other pointer is null, so it must use only the one its flag promises.
struct Conversion {
    std::function<std::unique_ptr<O4PackObject>()> prototype;
    bool array;
    std::function<void(OBSPText&, const O4PackObject*, const O4PackObjectArray*, bool, O4StoredItem::Results&)>
        convert;
};

// Returns a maker rather than a record, so that each conversion starts from a fresh one.
template <class Record> std::function<std::unique_ptr<O4PackObject>()> Make()
{
    return [] { return std::make_unique<Record>(); };
}

// Wraps a typed converter for an item of one record. The prototype comes from the same Record type
// as the cast, so the cast finds the class it expects.
template <class Record> Conversion Single(void (*convert)(OBSPText&, const Record&))
{
    return {Make<Record>(), false,
            [convert](OBSPText& text, const O4PackObject* record, const O4PackObjectArray*, bool,
                      O4StoredItem::Results&) { convert(text, dynamic_cast<const Record&>(*record)); }};
}

// Wraps a converter for an array item. Record decides only which class the elements are read as;
// the converter must ask the array for that same class.
template <class Record> Conversion Array(void (*convert)(OBSPText&, const O4PackObjectArray&))
{
    return {Make<Record>(), true,
            [convert](OBSPText& text, const O4PackObject*, const O4PackObjectArray* records, bool,
                      O4StoredItem::Results&) { convert(text, *records); }};
}

// Built on the first call and kept, so the references and iterators that callers take from it stay
// valid. Entries that need the function-key flag or the results are written out as lambdas, since
// the two wrappers drop both.
const std::map<std::int16_t, Conversion>& Conversions()
{
    static const std::map<std::int16_t, Conversion> conversions{
        {1797, Array<O4ParDataObject>(&ConvertParagraphData)},
        {1798, {Make<O4Element>(), true,
                [](OBSPText& text, const O4PackObject*, const O4PackObjectArray* records, bool functionKeys,
                   O4StoredItem::Results&) { ConvertElements(text, *records, functionKeys); }}},
        {1799, Array<O4NameObject>(&ConvertCharacterNames)},
        {1800, Array<O4MacroName>(&ConvertMacros)},
        {1801, Array<O4NoteMarker>(&ConvertNoteMarkers)},
        {1802, Array<O4RevisionObject>(&ConvertRevisions)},
        {1803, {Make<O4TitlePageObject>(), true,
                [](OBSPText&, const O4PackObject*, const O4PackObjectArray* records, bool,
                   O4StoredItem::Results& results) {
                    // No entries leaves a title page set by an earlier item in place.
                    if (auto entries = ConvertTitlePage(*records))
                        results.titlePage = entries;
                }}},
        {1804, Single<O4PageLayout>(&ConvertPageLayout)},
        {1805, Single<O4MoreContinued>(&ConvertMoreContinued)},
        {1806, Single<O4DocumentPref>(&ConvertDocumentPref)},
        {1807, Array<O4LockedDataObject>(&ConvertLockedPages)},
        {1808, Single<O4HeaderText>(&ConvertHeaderText)},
        {1809, Single<O4OmbrelData>(&ConvertOmbrelData)},
        {1811, Array<O4NameObject>(&ConvertSmartTypeNames)},
        {1812, Array<O4NameObject>(&ConvertNameList)},
        {1813, Array<O4DeletionDataObject>(&ConvertDeletions)},
        {10000, {Make<O4DualDialogObject>(), true,
                 [](OBSPText&, const O4PackObject*, const O4PackObjectArray* records, bool,
                    O4StoredItem::Results& results) { results.dualDialogues = DualDialoguePositions(*records); }}},
    };
    return conversions;
}

} // namespace

// The table's keys in ascending order, then 1810. That key has no entry in the table, so Convert
// returns at once for it.
const std::vector<std::int16_t>& O4StoredItem::Keys()
{
    static const std::vector<std::int16_t> keys = [] {
        std::vector<std::int16_t> all;
        for (const auto& [key, conversion] : Conversions())
            all.push_back(key);
        // Its items are taken and left unread.
        all.push_back(1810);
        return all;
    }();
    return keys;
}

O4StoredItem::O4StoredItem(std::int16_t key, std::vector<std::uint8_t> bytes, bool functionKeyShortcuts)
    : mKey(key), mBytes(std::move(bytes)), mFunctionKeyShortcuts(functionKeyShortcuts)
{
}

// An unknown key changes neither the text nor the results. Conversion starts only after unpacking
// has succeeded, so a damaged item throws before its converter has touched the text.
void O4StoredItem::Convert(OBSPText& text, Results& results) const
{
    const auto found = Conversions().find(mKey);
    if (found == Conversions().end())
        return;
    const Conversion& conversion = found->second;
    const ItemBytes bytes(mBytes);
    const std::unique_ptr<O4PackObject> prototype = conversion.prototype();
    // For an array the prototype serves only to make the elements; otherwise it is itself filled
    // and handed to the converter.
    if (conversion.array) {
        O4PackObjectArray records;
        records.Read(bytes.Get(), *prototype);
        conversion.convert(text, nullptr, &records, mFunctionKeyShortcuts, results);
    } else {
        prototype->Unpack(bytes.Get());
        conversion.convert(text, prototype.get(), nullptr, mFunctionKeyShortcuts, results);
    }
}
