// A regular expression over Mac OS Roman text. By default letters match without regard to case, "^"
// matches at the start of every line and repetition is greedy. Offsets count characters from 0.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QRegularExpression;

class RegExMatch {
public:
    RegExMatch(std::string text, std::int32_t start) : mText(std::move(text)), mStart(start) {}

    // The whole match.
    const std::string& Text() const { return mText; }
    std::int32_t Start() const { return mStart; }

private:
    std::string mText;
    std::int32_t mStart;
};

class RegEx {
public:
    struct Options {
        bool mCaseSensitive = false;
        // "^" and "$" only at the start and end of the whole text.
        bool mTreatTargetAsOneLine = false;
        bool mGreedy = true;
    };

    RegEx();
    ~RegEx();
    RegEx(const RegEx&) = delete;
    RegEx& operator=(const RegEx&) = delete;

    // These throw RegExException with the engine's words when the pattern cannot be compiled.
    void SetSearchPattern(std::string_view pattern);
    void SetOptions(const Options& options);
    const std::string& GetSearchPattern() const { return mPattern; }
    const Options& GetOptions() const { return mOptions; }

    // The leftmost match at or after `start`, or nothing; a search the engine gives up on finds nothing.
    std::optional<RegExMatch> Search(std::string_view target, std::int32_t start = 0) const;

    // The text as a pattern that matches it literally.
    static std::string Escape(std::string_view text);

private:
    std::string mPattern;
    Options mOptions;
    std::unique_ptr<QRegularExpression> mCompiled;
};
