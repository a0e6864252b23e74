// The question put before an autosave: save now or not, with the boxes for not asking again
// and for turning autosave off.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class OBAskBeforeAutosaveDlgImp {
public:
    enum Answer : std::int32_t { kSave = 2, kDontSave = 3 };

    virtual ~OBAskBeforeAutosaveDlgImp() = default;
    virtual std::int32_t Run() = 0;

    bool DontAskAgain() const { return mDontAsk; }
    bool TurnOffAutosave() const { return mTurnOff; }

protected:
    bool mDontAsk = false;
    bool mTurnOff = false;
};

class OBAskBeforeAutosaveDialog {
public:
    OBAskBeforeAutosaveDialog(const std::string& message, const std::string& title, const std::string& confirmText);
    ~OBAskBeforeAutosaveDialog();

    // OBAskBeforeAutosaveDlgImp::kSave or kDontSave.
    std::int32_t Run() { return mImp->Run(); }
    bool DontAskAgain() const { return mImp->DontAskAgain(); }
    bool TurnOffAutosave() const { return mImp->TurnOffAutosave(); }

private:
    std::unique_ptr<OBAskBeforeAutosaveDlgImp> mImp;
};
