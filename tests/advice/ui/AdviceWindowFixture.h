// The advice browser's display window on the offscreen platform, opened at the start page of the shipped
// data, measuring with a fixed-advance device that keeps what was drawn, and keeping what reached the link
// targets that lead out of the window.
#pragma once

#include "advice/model/Document.h"
#include "advice/ui/App.h"
#include "advice/ui/BackButton.h"
#include "advice/ui/DisplayWindow.h"
#include "advice/ui/LinkButton.h"
#include "advice/ui/TextDevice.h"
#include "platform/rbframework/Graphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct DrawnText {
    const Graphics* surface;
    std::string text;
    int x;
    int y;
    bool bold;
    bool italic;
    bool underline;
};

// Every character 10 pixels wide, whatever the style; lines 15 apart, so that 1.5, 0.75 and 0.35 of a line
// all have fractions.
class FixedTextDevice : public advice::TextDevice {
public:
    static constexpr int kAdvance = 10;
    static constexpr int kLineHeight = 15;

    int StringWidth(const Graphics& /*g*/, const std::string& text) const override
    {
        return kAdvance * static_cast<int>(text.size());
    }
    int TextHeight(const Graphics& /*g*/) const override { return kLineHeight; }
    void DrawString(Graphics& g, const std::string& text, int x, int y) const override
    {
        drawn.push_back({&g, text, x, y, g.Bold(), g.Italic(), g.Underline()});
    }

    mutable std::vector<DrawnText> drawn;
};

class RecordingLinkTargets : public advice::LinkTargets {
public:
    explicit RecordingLinkTargets(std::vector<std::string>& reached) : mReached(reached) {}

    void ShowGlossaryPage(const std::string& pageID) override { mReached.push_back("glossary " + pageID); }
    void ShowDocument(const std::string& filename) override { mReached.push_back("document " + filename); }
    void ShowPDF(const std::string& filename) override { mReached.push_back("pdf " + filename); }
    void ShowFreeAssociation() override { mReached.push_back("free association"); }

private:
    std::vector<std::string>& mReached;
};

class AdviceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto device = std::make_unique<FixedTextDevice>();
        mDevice = device.get();
        app.SetDevice(std::move(device));
        app.Init();
        window = std::make_unique<advice::DisplayWindow>();
        window->SetLinkTargets(std::make_unique<RecordingLinkTargets>(reached));
        window->Show();
    }
    void TearDown() override { window.reset(); }

    // The words drawn on the page canvas since the last draw began.
    std::vector<DrawnText> CanvasWords() const { return WordsOn(window->G()); }
    // The words drawn on `surface`.
    std::vector<DrawnText> WordsOn(const Graphics& surface) const
    {
        std::vector<DrawnText> words;
        for (const DrawnText& drawn : mDevice->drawn)
            if (drawn.surface == &surface)
                words.push_back(drawn);
        return words;
    }
    // Shows the page of `document` in `mode`, as a link of that mode would, with nothing else drawn.
    void Show(std::shared_ptr<advice::Document> document, std::int32_t mode, const std::string& pageID)
    {
        app.doc = std::move(document);
        app.mode = mode;
        mDevice->drawn.clear();
        window->ShowPage(pageID);
    }
    // A page link button that carries `page`, as the start page's links do.
    advice::TextButton& LinkTo(const std::string& page, std::int32_t type = 0)
    {
        advice::TextButton& button = *window->LinkButtonArray().back();
        button.SetPage(page);
        button.SetLinkType(type);
        return button;
    }

    advice::App app;
    std::unique_ptr<advice::DisplayWindow> window;
    std::vector<std::string> reached;

private:
    FixedTextDevice* mDevice = nullptr;
};
