// The pane of the print preview: a document's pages drawn as they print, one or two side by side, each scaled down
// to fit with its punched holes marked, on a grey backdrop.
//
// Invariant: while attached, the document's text is laid out in pages; detaching puts its layout back.
#pragma once

#include "platform/framework/LPane.h"
#include "platform/framework/URegistrar.h"

#include <cstdint>
#include <memory>

class OBGraphics;
class OBMultiPageText;
class OBTxeDocument;
class StPageLayout;

template <class T>
class OBGenericRect;

class PrintPreviewPane : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("PrvP");

    explicit PrintPreviewPane(LStream& stream);
    ~PrintPreviewPane() override;

    // The document must outlive the attachment; attaching again first detaches.
    void Attach(OBTxeDocument& document);
    // Nothing when not attached.
    void Detach();
    // Null when not attached.
    OBMultiPageText* GetText() const;

    // The first page shown, from 0.
    std::int32_t GetPage() const { return mCurrentPage; }
    // Held between the first and the last page; always true.
    bool SetPage(std::int32_t page);
    std::int32_t PageCount() const;
    bool IsTwoPages() const { return mTwoPages; }
    void SetTwoPages(bool twoPages) { mTwoPages = twoPages; }

protected:
    void DrawSelf(Drawing::Port& port) override;

private:
    void DrawPage(OBGraphics& graphics, std::int32_t page, const OBGenericRect<int>& area);
    // The page as it prints, with its holes, scaled into the rectangle.
    void DrawPicture(OBGraphics& graphics, std::int32_t page, const OBGenericRect<int>& pageRect);

    OBTxeDocument* mPrinter = nullptr;
    // Present while attached; its end restores the layout the text had.
    std::unique_ptr<StPageLayout> mLayout;
    std::int32_t mCurrentPage = 0;
    bool mTwoPages = false;
};
