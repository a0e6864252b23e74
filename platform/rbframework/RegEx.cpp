/*
 * Wraps QRegularExpression, converting Mac OS Roman to Unicode on the way in and back on the way
 * out. The pattern and options are compiled when they change, not on each search, so mCompiled
 * always matches the two stored fields.
 */
#include "platform/rbframework/RegEx.h"

#include "platform/toolbox/QtStrings.h"
#include "platform/rbframework/RuntimeException.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace {

// Mac OS Roman text knows the carriage return as its line end.
constexpr const char* kPatternPrefix = "(*ANYCRLF)";

// Two options are the reverse of Qt's flags: the default, with all text not treated as one line,
// gives CaseInsensitive and Multiline.
QRegularExpression::PatternOptions PatternOptionsOf(const RegEx::Options& options)
{
    QRegularExpression::PatternOptions result = QRegularExpression::NoPatternOption;
    if (!options.mCaseSensitive)
        result |= QRegularExpression::CaseInsensitiveOption;
    if (!options.mTreatTargetAsOneLine)
        result |= QRegularExpression::MultilineOption;
    // Inverting swaps both forms: "a*" becomes lazy and "a*?" greedy.
    if (!options.mGreedy)
        result |= QRegularExpression::InvertedGreedinessOption;
    return result;
}

std::unique_ptr<QRegularExpression> Compile(const std::string& pattern, const RegEx::Options& options)
{
    // The engine accepts such a setting only at the very start of a pattern, so it must come
    // before the caller's text.
    auto expression = std::make_unique<QRegularExpression>(QString::fromLatin1(kPatternPrefix) + FromRoman(pattern),
                                                           PatternOptionsOf(options));
    if (!expression->isValid())
        throw RegExException(ToRoman(expression->errorString()));
    return expression;
}

} // namespace

// The pattern and options are declared before mCompiled and so are ready here; a Search before any
// pattern is set uses the empty pattern.
RegEx::RegEx() : mCompiled(Compile(mPattern, mOptions)) {}

RegEx::~RegEx() = default;

void RegEx::SetSearchPattern(std::string_view pattern)
{
    // Compiled before the pattern is stored, so a throw leaves the old pattern in force;
    // SetOptions keeps the same order.
    mCompiled = Compile(std::string(pattern), mOptions);
    mPattern = pattern;
}

void RegEx::SetOptions(const Options& options)
{
    mCompiled = Compile(mPattern, options);
    mOptions = options;
}

std::optional<RegExMatch> RegEx::Search(std::string_view target, std::int32_t start) const
{
    const QString subject = FromRoman(std::string(target));
    // A search that reaches the engine's limit of steps ends as no match.
    const QRegularExpressionMatch match = mCompiled->match(subject, std::clamp<qsizetype>(start, 0, subject.size()));
    // The start was clamped to the text: -3 searches from 0, and one past the end searches at the
    // end, where an empty match is still possible.
    if (!match.hasMatch())
        return std::nullopt;
    // Each Mac OS Roman character is one UTF-16 unit, so offsets carry over.
    return RegExMatch(ToRoman(match.captured(0)), static_cast<std::int32_t>(match.capturedStart(0)));
}

std::string RegEx::Escape(std::string_view text)
{
    return ToRoman(QRegularExpression::escape(FromRoman(std::string(text))));
}
