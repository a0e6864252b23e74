// Platform-neutral command objects answering a command number, and the status target through
// which they enable, check and name the menu item or button that carries the number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class OBCommandUIObject;

class OBCommandImp {
public:
    virtual ~OBCommandImp() = default;
    // True when the command was handled.
    virtual bool Execute() = 0;
    // True when the command set the status.
    virtual bool UpdateStatus(OBCommandUIObject& target) = 0;
};

// May be empty; an empty command answers false to both, so the command goes on along the chain.
class OBCommand {
public:
    OBCommand() = default;
    explicit OBCommand(std::shared_ptr<OBCommandImp> imp) : mImp(std::move(imp)) {}

    bool IsEmpty() const { return !mImp; }
    bool Execute() { return mImp && mImp->Execute(); }
    bool UpdateStatus(OBCommandUIObject& target) { return mImp && mImp->UpdateStatus(target); }

private:
    std::shared_ptr<OBCommandImp> mImp;
};

class OBCommandUIObjectImp {
public:
    virtual ~OBCommandUIObjectImp() = default;
    // Accelerator marks ("&") are removed by the adaptor; "&&" shows as "&".
    virtual void SetText(const std::string& text) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetChecked(bool checked) = 0;
    virtual void SetMarked(bool marked) { SetChecked(marked); }
    virtual std::int32_t GetCommand() const = 0;
};

class OBCommandUIObject {
public:
    // Takes ownership of the adaptor.
    explicit OBCommandUIObject(std::unique_ptr<OBCommandUIObjectImp> imp) : mImp(std::move(imp)) {}

    void SetText(const std::string& text) { mImp->SetText(text); }
    void SetEnabled(bool enabled) { mImp->SetEnabled(enabled); }
    void SetChecked(bool checked) { mImp->SetChecked(checked); }
    void SetMarked(bool marked) { mImp->SetMarked(marked); }
    std::int32_t GetCommand() const { return mImp->GetCommand(); }

private:
    std::unique_ptr<OBCommandUIObjectImp> mImp;
};

// Swallows its command and keeps the item disabled.
class OBDisabledCommand : public OBCommandImp {
public:
    bool Execute() override { return true; }
    bool UpdateStatus(OBCommandUIObject& target) override
    {
        target.SetEnabled(false);
        return true;
    }
};
