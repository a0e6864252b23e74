#include "Macintosh/palettes/OMFindController.h"

#include "Common/dialogs/OBFindReplaceDialog.h"
#include "Common/script-document/OBDocFindReplace.h"
#include "Common/script-text/OBSPText.h"
#include "platform/FindBuffer.h"

#include <algorithm>

OMFindController::OMFindController()
    : mValues{{kFindBackwards, false}, {kMatchCase, false},     {kWholeWords, false},
              {kIsTextPaneActive, false}, {kFindGoToTab, 0},    {kGoToType, 0},
              {kGoToParStart, std::string()}, {kGoToPage, std::string()}, {kFindText, std::string()},
              {kReplaceText, std::string()}, {kResult, std::string()}}
{
}

OMFindController::~OMFindController() = default;

bool OMFindController::GetBool(const std::string& key) const
{
    const auto value = mValues.find(key);
    return value != mValues.end() && std::holds_alternative<bool>(value->second) && std::get<bool>(value->second);
}

int OMFindController::GetInt(const std::string& key) const
{
    const auto value = mValues.find(key);
    return value != mValues.end() && std::holds_alternative<int>(value->second) ? std::get<int>(value->second) : 0;
}

std::string OMFindController::GetString(const std::string& key) const
{
    const auto value = mValues.find(key);
    return value != mValues.end() && std::holds_alternative<std::string>(value->second)
               ? std::get<std::string>(value->second)
               : std::string();
}

void OMFindController::Set(const std::string& key, Value value)
{
    Change(key, [this, &key, &value] { mValues[key] = std::move(value); });
}

void OMFindController::EnableButtons(bool textPane)
{
    Change(kIsTextPane, [this, textPane] { mIsTextPane = textPane; });
}

void OMFindController::UpdateFindPasteboard() const
{
    FindBuffer::Write(FindStdString());
}

void OMFindController::AppActivated()
{
    if (const auto text = FindBuffer::Read())
        Set(kFindText, *text);
}

void OMFindController::SetElements(std::vector<OMElementChoice> elements)
{
    Change(kElements, [this, &elements] { mElements = std::move(elements); });
}

void OMFindController::SetElementFind(std::size_t index, bool find)
{
    if (index >= mElements.size())
        return;
    Change(kElements, [this, index, find] { mElements[index].find = find; });
    if (mElementChoiceHandler)
        mElementChoiceHandler();
}

OBDocFindReplace* OMFindController::GetFindReplace()
{
    OBSPText* text = OBFindReplaceDialog::GetActiveSPText();
    if (text == nullptr) {
        mFindReplace.reset();
    } else if (!mFindReplace || text != mEngineText) {
        mFindReplace = std::make_unique<OBDocFindReplace>(text, nullptr);
    }
    mEngineText = text;
    return mFindReplace.get();
}

void OMFindController::SetupFindReplace()
{
    if (OBDocFindReplace* engine = GetFindReplace())
        engine->BeginSearch();
}

void OMFindController::AddToHistory(const std::string& key, std::vector<std::string>& history,
                                    const std::string& text)
{
    if (text.empty())
        return;
    Change(key, [&history, &text] {
        std::erase(history, text);
        history.insert(history.begin(), text);
    });
}
