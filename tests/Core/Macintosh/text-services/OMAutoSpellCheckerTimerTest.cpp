/*
 * Checks that a misspelt word is marked after a typing pause, using a hand-moved clock and a fake
 * engine that reports one problem word.
 */
#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"

#include "Core/Common/text-services/spelling/OBSpellCheckDocData.h"
#include "tests/Core/Common/FakeSpelling.h"
#include "tests/Core/Common/MarkedText.h"
#include "tests/support/HandClockTest.h"

using namespace std::chrono_literals;

TEST_F(HandClockTest, MisspeltWordsAreMarkedOnceTheTypistPausesHalfASecond)
{
    FakeSpellingEngine engine;
    engine.problems = {{"wrng", kMisspelledWord}};
    MarkedText text("A wrng word");
    text.SelectWithoutAnchor(0, 0);
    OBSpellCheckDocData docData;
    OBAutoSpellChecker checker(&text, boost::shared_ptr<OBSpellCheck>(new TextSpellCheck(text, &docData)));

    Advance(400ms);
    EXPECT_TRUE(text.MarkedWords().empty());
    // 400 ms and 100 ms make exactly 500 ms, so the mark is due at the half second itself.
    Advance(100ms);
    EXPECT_EQ(text.MarkedWords(), std::vector<std::string>{"wrng"});
}
