// The text one field of a page header or footer shows on a page: the page label (kind 1), today's date (kind 2),
// nothing for any other kind.
#pragma once

#include <cstdint>
#include <string>

class OBMultiPageText;

class OBHeaderDisplayObject {
public:
    // The text is not owned and must outlive the object.
    OBHeaderDisplayObject(std::int32_t kind, OBMultiPageText& text) : mKind(kind), mText(text) {}
    virtual ~OBHeaderDisplayObject() = default;

    virtual std::string GetText(std::int32_t pageIndex);

protected:
    std::int32_t Kind() const { return mKind; }
    OBMultiPageText& Text() const { return mText; }

private:
    std::int32_t mKind;
    OBMultiPageText& mText;
};
