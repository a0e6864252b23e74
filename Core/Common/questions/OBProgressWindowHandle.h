// A cancellable progress window for work that reports in words rather than steps; the window
// closes when the handle goes.
#pragma once

#include <memory>
#include <string>

class OBProgressDialog;

class OBProgressWindowHandle {
public:
    // Shows the window at once, through the dialog factory.
    OBProgressWindowHandle(const std::string& title, const std::string& message);
    ~OBProgressWindowHandle();
    OBProgressWindowHandle(const OBProgressWindowHandle&) = delete;
    OBProgressWindowHandle& operator=(const OBProgressWindowHandle&) = delete;

    void SetText(const std::string& text);
    bool WasCancelled() const;

private:
    std::unique_ptr<OBProgressDialog> mWindow;
};
