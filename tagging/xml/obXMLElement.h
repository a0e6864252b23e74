// An element: its name, its attributes and its content, each list numbered from 1. Searches compare names
// and values ignoring case and look at direct children only (GetDeepElement goes down a path). A parsed
// element writes back the bytes of its tags until its name or attributes change; its content writes itself.
#pragma once

#include "tagging/xml/obXMLAttribute.h"
#include "tagging/xml/obXMLObject.h"
#include "tagging/xml/obXMLSource.h"
#include "tagging/xml/obXMLSyntax.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class obXMLTextSection;

class obXMLElement : public obXMLObject {
public:
    using Ref = std::shared_ptr<obXMLElement>;
    using AttributeRef = std::shared_ptr<obXMLAttribute>;

    // The tag text is read as a start tag's: the name, then name="value" attributes. Throws
    // obXMLParsingException on a bad attribute.
    explicit obXMLElement(std::string_view tag, obXMLSyntax syntax = obXMLSyntax::Strict, bool complete = true);

    std::string GetXMLString() const override { return GetXMLString(0); }
    virtual std::string GetXMLString(int level) const;
    std::string GetName() const override { return mName; }
    std::string GetData() const override { return {}; }
    void SetData(std::string_view) override {}
    void SetName(std::string_view name) override;
    void MarkChanged() override { mTagChanged = true; }

    // An attribute goes to the attributes, any other node to the content.
    void AddObject(const obXMLObjectRef& node);
    // At a position from 1; one beyond the end appends.
    void InsertObject(const obXMLObjectRef& node, int position);

    // Positions outside 1 to the count give nil and remove nothing.
    obXMLObjectRef GetContent(int position) const;
    AttributeRef GetAttribute(int position) const;
    int ContentCount() const { return static_cast<int>(mContent.size()); }
    int AttributeCount() const { return static_cast<int>(mAttributes.size()); }
    void RemoveAttribute(int position);
    void RemoveContent(int position);

    AttributeRef GetAttribute(std::string_view name) const;
    void RemoveAttribute(std::string_view name);
    // Replaces the first such attribute's value in its place, or appends one.
    void SetAttribute(std::string_view name, std::string_view value);
    void SetAttribute(std::string_view name, std::int32_t value);

    int ElementCount() const;
    int ElementCount(std::string_view name) const;
    // The n-th child element (from 1), of any name or of that name; nil when there are fewer.
    Ref GetElement(int n) const;
    Ref GetElement(std::string_view name) const { return GetElement(name, 1); }
    Ref GetElement(std::string_view name, int n) const;
    // Counting only those that have the attribute, or have it with that value.
    Ref GetElement(std::string_view name, int n, std::string_view attributeName) const;
    Ref GetElement(std::string_view name, int n, std::string_view attributeName,
                   std::string_view attributeValue) const;
    // The first child of that name and its position among all content; nil and index untouched when none.
    Ref GetElementAndIndex(std::string_view name, int& index) const;
    // A path such as "Content.Paragraph(3, Type, Action).Text"; "\." "\(" "\)" "\\" escape.
    Ref GetDeepElement(std::string_view path) const;

    std::shared_ptr<obXMLTextSection> GetTextSection() const { return GetTextSection(1); }
    std::shared_ptr<obXMLTextSection> GetTextSection(int n) const;

    bool IsComplete() const { return mComplete; }
    void SetComplete() { mComplete = true; }

    std::string getLineBreakAndIndent(int level) const;

protected:
    struct Parsed {};
    obXMLElement(Parsed, std::string name, std::vector<AttributeRef> attributes);

private:
    friend class obXMLParser;

    // The bytes of the start tag, and of the end tag when one was read.
    void KeepStartTag(std::string bytes, bool emptyElementTag);
    void KeepEndTag(std::string bytes) { mEndTag.Keep(std::move(bytes)); }
    // The content moved out, for an element whose end tag is missing.
    std::vector<obXMLObjectRef> TakeContent();

    bool KeepsTags() const;
    void WriteStartTag(std::string& out, bool empty) const;
    void WriteContent(std::string& out, int level) const;
    template <typename Matches>
    Ref NthElement(int n, Matches matches) const;
    Ref StepAlong(std::string_view segment) const;

    std::string mName;
    std::vector<AttributeRef> mAttributes;
    std::vector<obXMLObjectRef> mContent;
    bool mComplete = true;
    obXMLSource mStartTag;
    obXMLSource mEndTag;
    bool mEmptyElementTag = false;
    bool mTagChanged = false;
};
