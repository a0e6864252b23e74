// Saves modified documents by itself every few minutes, only while the user is idle and, unless
// the user turned the question off, only after asking. Its settings are kept under "AutO".
#pragma once

#include "Core/Common/base/OBPeriodicAction.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class OBAutoSaveMgr : public OBPeriodicAction, public OBStreamObject {
public:
    // An open document as autosave sees it.
    class Document {
    public:
        virtual ~Document() = default;
        virtual std::string GetName() const = 0;
        virtual bool IsModified() const = 0;
        // Throws when the document could not be saved; it then stays modified.
        virtual void Save() = 0;
        // Around the save: a status text to show while it runs.
        virtual void SaveStarting(const std::string& /*status*/) {}
        virtual void SaveEnded() {}
    };
    // The open documents, in the application's order.
    using DocumentList = std::function<std::vector<Document*>()>;

    static constexpr std::int32_t kDefaultInterval = 15;
    static constexpr const char* kPreferenceKey = "AutO";

    // Reads the stored settings and starts ticking once a second.
    explicit OBAutoSaveMgr(DocumentList documents);
    // Stores the settings.
    ~OBAutoSaveMgr() override;
    OBAutoSaveMgr(const OBAutoSaveMgr&) = delete;
    OBAutoSaveMgr& operator=(const OBAutoSaveMgr&) = delete;

    // The tick: counts a second while enabled, and tries a save once the interval has passed.
    void Perform() override;
    // 15 minutes, asking, enabled; then the stored settings over them.
    virtual void SetDefaults();
    // Enabled, minutes and ask; minutes outside the allowed set leave the interval as it was.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;
    // False while the user is busy or was active a moment ago, or while suspended.
    virtual bool CanSaveNow();
    // True to save.
    virtual bool AskBeforeSave(const Document& document);

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    std::int32_t GetInterval() const { return mMinutes; }
    // Ignored unless minutes is 3, 5, 10, 15, 30 or 60.
    void SetInterval(std::int32_t minutes);
    bool GetAskFirst() const { return mAsk; }
    void SetAskFirst(bool ask) { mAsk = ask; }
    bool IsSuspended() const { return mSuspended; }
    void SetSuspended(bool suspended) { mSuspended = suspended; }
    std::uint32_t GetSeconds() const { return mSeconds; }

    static bool IsAllowedInterval(std::int32_t minutes);

private:
    // True when it ran, false when it could not start.
    bool Step();
    bool AskBeforeSaving(const std::vector<Document*>& modified);
    bool AskWith(const std::string& message, const std::string& title, const std::string& confirm);
    void SaveAll(const std::vector<Document*>& documents);
    void Save(Document& document);

    DocumentList mDocuments;
    std::uint32_t mSeconds = 0;
    std::unique_ptr<OBPeriodicActionInvoker> mInvoker;
    bool mEnabled = true;
    std::int32_t mMinutes = kDefaultInterval;
    bool mAsk = true;
    bool mSuspended = false;
    std::int32_t mSuspensions = 0;
    // Documents whose last autosave failed: the user is told once, not on every attempt.
    std::set<const Document*> mFailed;

    friend class StAutoSaveSuspender;
};

// No autosave starts while the outermost guard lives.
class StAutoSaveSuspender {
public:
    explicit StAutoSaveSuspender(OBAutoSaveMgr& manager);
    // The application's manager; while there is none the guard does nothing.
    StAutoSaveSuspender();
    ~StAutoSaveSuspender();
    StAutoSaveSuspender(const StAutoSaveSuspender&) = delete;
    StAutoSaveSuspender& operator=(const StAutoSaveSuspender&) = delete;

private:
    explicit StAutoSaveSuspender(OBAutoSaveMgr* manager);

    OBAutoSaveMgr* mManager;
};
