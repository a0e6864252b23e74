/*
 * Walks a script one paragraph at a time and turns what it finds into one statistics record.
 * DoStep calls NextParagraph, which builds the current paragraph from the text and from the
 * paragraph before it, and CountParagraph then adds it to running tallies kept in the members.
 * Once the position reaches the end of the text, Finish condenses the tallies. Speaker and speech
 * length carry over between paragraphs, so these must be visited in order.
 */
#include "Common/script-reports/OBStatisticsGetter.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBCharacterElement.h"
#include "Common/script-text/typing/OBSceneHeading.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::int32_t kCountedParagraphsPerStep = 100;
constexpr std::int32_t kLongSpeechWords = 100;
constexpr std::size_t kLongestWord = 255;
constexpr std::string_view kWordDelimiters = " \t\r\n\xCA";
// The return is in here because WordsOf keeps it on the word it ends.
constexpr std::string_view kWordPunctuation = ".?!,;\r";

constexpr std::array<std::string_view, 28> kSwearWords = {
    "Fuck",   "Shit",         "Damn",  "Ass",    "Cunt",    "Pussy",    "Cock",    "Dick",      "Dildo",  "Tits",
    "Crap",   "Motherfucker", "Bitch", "Mofo",   "Asshole", "Bullshit", "Fart",    "Cum",       "Fucked", "Farted",
    "Damnit", "Crapped",      "Piss",  "Pissed", "Fucking", "Fucker",   "Crapper", "Cocksucker"};

// Answers the list's own spelling, so that "DAMN" and "damn" fall under one entry. The pointer
// goes into a constant table and stays valid.
const std::string_view* FindSwearWord(const std::string& word)
{
    const auto found = std::find_if(kSwearWords.begin(), kSwearWords.end(),
                                    [&word](std::string_view entry) { return OBStringUtil::EqualNoCase(word, entry); });
    return found != kSwearWords.end() ? &*found : nullptr;
}

// Capitals make one key of cues that differ only in case.
std::string SpeakerOfCue(const std::string& cue)
{
    std::string name = OBCharacterElement::NameFromCue(cue, true);
    OBStringUtil::ToUpper(name);
    return name;
}

} // namespace

// The text is held by reference and must outlive the getter.
OBStatisticsGetter::OBStatisticsGetter(OBSPText& source) : mSource(source) {}

std::int32_t OBStatisticsGetter::Percentage(std::int32_t part, std::int32_t total)
{
    if (total == 0)
        return 0;
    // Truncation can leave shares short of 100 in sum: three equal parts give 33 each, 99 in all.
    return static_cast<std::int32_t>(static_cast<double>(part) / static_cast<double>(total) * 100.0);
}

std::uint32_t OBStatisticsGetter::GetStepCount()
{
    return static_cast<std::uint32_t>(mSource.TextLength());
}

bool OBStatisticsGetter::DoStep(std::uint32_t& position)
{
    // Tested before counting, so an empty text finishes on the first call. The step that counts
    // the last paragraph still answers true: 250 paragraphs take steps of 100, 100 and 50, then a
    // fourth that finishes.
    if (position >= static_cast<std::uint32_t>(mSource.TextLength())) {
        Finish();
        return false;
    }
    // Laid out once, so that each paragraph's page is read without laying the text out again.
    if (!mHasCurrent)
        mSource.PageCount(true);
    // The limit is tested before NextParagraph; the other way round, a step would move onto a
    // paragraph it never counts.
    for (std::int32_t count = 0; count < kCountedParagraphsPerStep && NextParagraph(); ++count) {
        CountParagraph();
        position = static_cast<std::uint32_t>(mCurrent.mEnd);
    }
    return true;
}

void OBStatisticsGetter::RunAll()
{
    // Needs a getter that has counted nothing yet, since the position starts at 0 while the walk
    // goes on from mCurrent.
    std::uint32_t position = 0;
    while (DoStep(position)) {
    }
}

bool OBStatisticsGetter::NextParagraph()
{
    const std::int32_t length = mSource.TextLength();
    if (mHasCurrent && mCurrent.mEnd >= length)
        return false;
    const OBGenericRange<int> range = mSource.ParagraphRangeAt(mHasCurrent ? mCurrent.mEnd : 0);
    Paragraph next;
    next.mStart = range.mStart;
    next.mEnd = range.mEnd;
    next.mElement = mSource.FindElementAt(OBRangeSpec(range.mStart));
    next.mType = next.mElement != nullptr ? OBElement::GetTypeCode(next.mElement) : 0;
    if (next.mType != OBElement::kSceneHeading)
        next.mPreviousSpeaker = mCurrent.mSpeaker;
    const std::string text = mSource.GetText(OBRangeSpec(range), false, true);
    // A cue sets the speaker from its first line; other paragraphs inherit it, which is how
    // dialogue is credited to the cue above.
    next.mSpeaker =
        next.mType == OBElement::kCharacter ? SpeakerOfCue(text.substr(0, text.find('\r'))) : mCurrent.mSpeaker;
    next.mInSpeech = next.mType == OBElement::kCharacter || next.mType == OBElement::kParenthetical ||
                     next.mType == OBElement::kDialogue;
    next.mPage = mSource.PageIndexAt(range.mStart, false);
    next.mWords = WordsOf(text);
    // Dialogue adds to the speech, a parenthetical passes the total on, and other types leave 0,
    // which ends the speech. Dialogue of 60 words, a parenthetical and dialogue of 50 words reach
    // 110.
    if (next.mType == OBElement::kDialogue)
        next.mSpeechWords = mCurrent.mSpeechWords + static_cast<std::int32_t>(next.mWords.size());
    else if (next.mType == OBElement::kParenthetical)
        next.mSpeechWords = mCurrent.mSpeechWords;
    // Replaced last, because the lines above still read the previous paragraph from mCurrent.
    mCurrent = std::move(next);
    mHasCurrent = true;
    return true;
}

// A word runs to a delimiter, or through a return; punctuation around it is no part of it.
std::vector<std::string> OBStatisticsGetter::WordsOf(const std::string& text) const
{
    std::vector<std::string> words;
    std::size_t start = text.find_first_not_of(kWordDelimiters);
    while (start != std::string::npos) {
        std::size_t end = text.find_first_of(kWordDelimiters, start);
        // A return is taken into the word, then trimmed off: "yes,\rno" gives "yes" and "no".
        end = end == std::string::npos ? text.size() : end + (text[end] == '\r' ? 1 : 0);
        // An overlong word is cut, but the search goes on from its real end, so the rest is not
        // counted as another word.
        std::string word = text.substr(start, std::min(end - start, kLongestWord));
        OBStringUtil::Trim(word, kWordPunctuation);
        // A run of punctuation alone, such as "...", trims to nothing and is no word.
        if (!word.empty())
            words.push_back(std::move(word));
        start = text.find_first_not_of(kWordDelimiters, end);
    }
    return words;
}

void OBStatisticsGetter::CountParagraph()
{
    const auto words = static_cast<std::int32_t>(mCurrent.mWords.size());
    if (mCurrent.mType == OBElement::kSceneHeading) {
        // Starts at -1, so the first heading gets 0, its index in mScenes. Moving on before the
        // words are added below credits the heading's words to its own scene.
        ++mSceneIndex;
        // In capitals, as the script prints its headings and the other reports list them.
        std::string heading = mSource.GetText(OBRangeSpec(mCurrent.mStart, mCurrent.mEnd), false, true);
        // Without a return the erase starts at the end and removes nothing.
        heading.erase(std::min(heading.find('\r'), heading.size()));
        OBStringUtil::ToUpper(heading);
        mScenes.push_back({heading, 0, mCurrent.mPage});
    }
    ++mParagraphs;
    mWords += words;
    // Text before the first heading counts for the script but for no scene.
    if (mSceneIndex >= 0)
        mScenes[static_cast<std::size_t>(mSceneIndex)].mWords += words;
    if (mCurrent.mType == OBElement::kCharacter)
        CountCue();
    else if (mCurrent.mType == OBElement::kDialogue) {
        CharacterCount& speaker = mCharacters[mCurrent.mSpeaker];
        speaker.mDialogueWords += words;
        // A speech of exactly 100 words adds no page; one of 101 does.
        if (mCurrent.mSpeechWords > kLongSpeechWords)
            speaker.mLongSpeechPages.push_back(mCurrent.mPage);
    }
    if (mCurrent.mElement != nullptr) {
        // Keyed by name because Finish looks the tallies up by the names in the script's element
        // list.
        mElementParagraphs[mCurrent.mElement->GetName()] += 1;
        mElementWords[mCurrent.mElement->GetName()] += words;
    }
    CountSwearWords();
}

void OBStatisticsGetter::CountCue()
{
    CharacterCount& speaker = mCharacters[mCurrent.mSpeaker];
    ++speaker.mCues;
    ++mCues;
    if (mSceneIndex >= 0)
        ++speaker.mAppearances[mSceneIndex];
    const std::string& previous = mCurrent.mPreviousSpeaker;
    // A first cue has nobody before it, and a character who goes on speaking is no partner to
    // himself.
    if (previous.empty() || previous == mCurrent.mSpeaker)
        return;
    // Each change of speaker counts for both sides: cues by ANNA, BEN and ANNA give each of them 2
    // with the other.
    ++speaker.mPartners[previous];
    ++mCharacters[previous].mPartners[mCurrent.mSpeaker];
}

void OBStatisticsGetter::CountSwearWords()
{
    for (const std::string& word : mCurrent.mWords) {
        const std::string_view* entry = FindSwearWord(word);
        if (entry == nullptr)
            continue;
        OBSwearWordStatistics& count = mSwearWords[std::string(*entry)];
        count.mWord = *entry;
        ++count.mCount;
        // The speaker carries over into action too, so without this test words there would be
        // blamed on whoever spoke last.
        if (mCurrent.mInSpeech)
            count.mSpeakers.insert(mCurrent.mSpeaker);
        // A set, so three uses on one page raise the count by 3 but list the page once.
        count.mPages.insert(mCurrent.mPage);
    }
}

void OBStatisticsGetter::Finish()
{
    mStatistics = OBScriptStatistics();
    mStatistics.mWords = mWords;
    mStatistics.mParagraphs = mParagraphs;
    // Goes by the script's list, not by the tallies, so that both vectors match it index for
    // index; an element without paragraphs gets 0.
    for (const OBElement& element : mSource.Elements().GetElements()) {
        const auto paragraphs = mElementParagraphs.find(element.GetName());
        const auto words = mElementWords.find(element.GetName());
        mStatistics.mElementParagraphs.push_back(paragraphs != mElementParagraphs.end() ? paragraphs->second : 0);
        mStatistics.mElementWordPercentages.push_back(
            words != mElementWords.end() && mWords > 0 ? Percentage(words->second, mWords) : 0);
    }
    mStatistics.mScenes = SceneStatistics();
    for (const auto& [word, count] : mSwearWords)
        mStatistics.mSwearWords.push_back(count);
    mStatistics.mCharacters = CharacterStatistics();
}

std::vector<OBSceneStatistics> OBStatisticsGetter::SceneStatistics() const
{
    // Worked out once for all scenes, so that SameLocation can compare any pair by index.
    std::vector<std::string> locations;
    for (const SceneCount& scene : mScenes)
        locations.push_back(OBSceneHeading::LocationFromHeading(scene.mHeading, true));
    std::vector<OBSceneStatistics> scenes;
    for (std::size_t index = 0; index < mScenes.size(); ++index) {
        OBSceneStatistics scene;
        scene.mHeading = mScenes[index].mHeading;
        scene.mWords = mScenes[index].mWords;
        scene.mPage = mScenes[index].mPage;
        // The map is ordered by name, and so are the names listed for the scene.
        for (const auto& [name, count] : mCharacters) {
            const auto appearances = count.mAppearances.find(static_cast<std::int32_t>(index));
            if (appearances != count.mAppearances.end() && appearances->second > 0)
                scene.mCharacters.push_back(name);
        }
        scene.mSameLocation = SameLocation(index, locations);
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

std::vector<std::string> OBStatisticsGetter::SameLocation(std::size_t scene,
                                                          const std::vector<std::string>& locations) const
{
    std::vector<std::string> same;
    const std::string onPage = OBGetResString({"Additional Strings", 144});
    for (std::size_t other = 0; other < mScenes.size(); ++other) {
        // The index rules out the scene itself, so another scene with an identical heading is
        // still listed.
        if (other != scene && locations[other] == locations[scene])
            same.push_back(mScenes[other].mHeading + " " + onPage + mSource.PageLabel(mScenes[other].mPage));
    }
    return same;
}

std::vector<OBCharacterStatistics> OBStatisticsGetter::CharacterStatistics() const
{
    std::vector<OBCharacterStatistics> characters;
    for (const auto& [name, count] : mCharacters)
        characters.push_back(CharacterStatisticsOf(name, count));
    return characters;
}

OBCharacterStatistics OBStatisticsGetter::CharacterStatisticsOf(const std::string& name,
                                                                const CharacterCount& count) const
{
    OBCharacterStatistics character;
    character.mName = name;
    character.mDialogueWords = count.mDialogueWords;
    character.mCues = count.mCues;
    character.mCuePercentage = Percentage(count.mCues, mCues);
    // The total comes from the tally of the element named "Dialogue"; without one the share stays
    // 0.
    const auto dialogue = mElementWords.find("Dialogue");
    character.mDialoguePercentage =
        dialogue != mElementWords.end() ? Percentage(count.mDialogueWords, dialogue->second) : 0;
    character.mLongSpeechPages = count.mLongSpeechPages;
    std::int32_t most = 0;
    for (const auto& [partner, times] : count.mPartners) {
        // On a tie the first name in map order stays: BEN and CARA with 3 each give BEN.
        if (times > most) {
            most = times;
            character.mMainPartner = partner;
        }
    }
    // Keys are scene indices, so the map's order is script order.
    for (const auto& [scene, cues] : count.mAppearances) {
        if (cues > 0)
            character.mScenes.push_back({mScenes[static_cast<std::size_t>(scene)].mHeading,
                                         mScenes[static_cast<std::size_t>(scene)].mPage, cues});
    }
    return character;
}
