// The header and footer of a multi-page text: two small styled texts with their visibility, the number of the first
// page and the heights last measured for a page area.
//
// Invariant: whoever changes the header or footer text calls HeaderChanged or FooterChanged, so no stale height is
// answered.
#pragma once

#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class OBEmbeddedRef;
class OBTxeText;

class OBHeaderMgr : public OBStreamObject {
public:
    // The default header and footer.
    OBHeaderMgr();
    OBHeaderMgr(const OBHeaderMgr&) = delete;
    OBHeaderMgr& operator=(const OBHeaderMgr&) = delete;
    ~OBHeaderMgr() override;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;
    // The page-number field then ".", right aligned between 1.25 and 7.25 inches, in the application's font.
    virtual void InitDefaultHeader();
    // One space, formatted as the header.
    virtual void InitDefaultFooter();

    OBTxeText& HeaderText() { return *mHeader.mText; }
    OBTxeText& FooterText() { return *mFooter.mText; }
    // The text takes the place of the header, or of the footer, and is measured anew.
    void SetHeaderText(std::unique_ptr<OBTxeText> text);
    void SetFooterText(std::unique_ptr<OBTxeText> text);
    void HeaderChanged() { mHeader.Changed(); }
    void FooterChanged() { mFooter.Changed(); }
    // Counts the changes, so that a copy made for drawing can tell it is still the same text.
    std::uint32_t HeaderRevision() const { return mHeader.mRevision; }
    std::uint32_t FooterRevision() const { return mFooter.mRevision; }

    // A copy of the stored text placed in the area; the caller owns it.
    std::unique_ptr<OBTxeText> NewHeaderText(const OBGenericRect<int>& area) const;
    std::unique_ptr<OBTxeText> NewFooterText(const OBGenericRect<int>& area) const;
    // Laid out in the page area with each field counted as "XX"; measured again only for another area or after a
    // change.
    int HeaderHeight(const OBGenericRect<int>& pageArea);
    int FooterHeight(const OBGenericRect<int>& pageArea);

    bool IsHeaderVisible() const { return mHeader.mVisible; }
    void SetHeaderVisible(bool visible) { mHeader.mVisible = visible; }
    bool IsFooterVisible() const { return mFooter.mVisible; }
    void SetFooterVisible(bool visible) { mFooter.mVisible = visible; }
    bool IsHeaderOnFirstPage() const { return mHeader.mOnFirstPage; }
    void SetHeaderOnFirstPage(bool shown) { mHeader.mOnFirstPage = shown; }
    bool IsFooterOnFirstPage() const { return mFooter.mOnFirstPage; }
    void SetFooterOnFirstPage(bool shown) { mFooter.mOnFirstPage = shown; }
    // The number of the first page less one.
    std::int32_t PageNumberOffset() const { return mPageNumberOffset; }
    void SetPageNumberOffset(std::int32_t offset) { mPageNumberOffset = offset; }
    // The offset a stored starting page number gives: the number less one, or 0 when it is negative or no number.
    static std::int32_t PageNumberOffsetFromStartingPage(std::string_view startingPage);

    using FieldText = std::function<std::string(const OBEmbeddedRef& field)>;
    // Puts in place of each field of the text the characters the function gives for it.
    static void ReplaceFields(OBTxeText& text, const FieldText& fieldText);
    // The same, the function also told where in the text the field stood.
    using PlacedFieldText = std::function<std::string(const OBEmbeddedRef& field, std::int32_t position)>;
    static void ReplaceFields(OBTxeText& text, const PlacedFieldText& fieldText);

private:
    static constexpr int kUnmeasured = -1;

    struct Part {
        Part(bool visible, bool onFirstPage);
        void Changed()
        {
            mHeight = kUnmeasured;
            ++mRevision;
        }
        std::unique_ptr<OBTxeText> mText;
        OBGenericRect<int> mMeasureArea;
        bool mVisible;
        bool mOnFirstPage;
        int mHeight = kUnmeasured;
        std::uint32_t mRevision = 0;
    };

    static std::unique_ptr<OBTxeText> NewPartText(const Part& part, const OBGenericRect<int>& area);
    static int PartHeight(Part& part, const OBGenericRect<int>& pageArea);

    Part mHeader{true, false};
    Part mFooter{false, true};
    std::int32_t mPageNumberOffset = 0;
};
