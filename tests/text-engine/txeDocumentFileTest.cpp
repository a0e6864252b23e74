#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeFileReader.h"
#include "text-engine/txeFileWriter.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeMemoryIo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class txeDocumentFileTest : public txeTextFixture {
protected:
    void SetUp() override
    {
        txeTextFixture::SetUp();
        txeInstallEmbedHandler(&mGlobals, nullptr, nullptr);
        mFile = txeAllocMemory(&mMemory, 1, 0, 0, false);
    }
    void TearDown() override
    {
        txeDisposeMemory(mFile);
        txeTextFixture::TearDown();
    }

    void Save()
    {
        std::int32_t position = 0;
        txeUnuseMemory(mHandle);
        ASSERT_EQ(txeSaveDocument(mHandle, &position, nullptr, 0, txeMemoryWriteProc, mFile, 0), 0);
        ASSERT_EQ(txeWriteEmbeds(mHandle, txeMemoryWriteProc, txeMemoryWriteProc, &position, mFile), 0);
        ASSERT_EQ(txeWriteEndItem(mHandle, &position, txeMemoryWriteProc, mFile), 0);
        txeUseMemory(mHandle);
    }

    std::string FileBytes()
    {
        std::string bytes(static_cast<std::size_t>(txeGetRecordCount(mFile)), '\0');
        if (!bytes.empty())
            std::memcpy(bytes.data(), txeMemoryUse<char>(mFile).get(), bytes.size());
        return bytes;
    }

    void SetFileBytes(const std::string& bytes)
    {
        txeSetMemorySize(mFile, static_cast<std::int32_t>(bytes.size()));
        if (!bytes.empty())
            std::memcpy(txeMemoryUse<char>(mFile).get(), bytes.data(), bytes.size());
    }

    // A new document read from the file; the caller disposes it.
    txeMemory ReadNew(txeErrorCode* code)
    {
        const txeMemory handle = txeNewDocument(&mGlobals);
        std::int32_t position = 0;
        *code = txeReadDocument(handle, &position, nullptr, 0, txeMemoryReadProc, mFile);
        return handle;
    }

    // Two styles over the text, the second carrying an embedded text object, and a mark.
    void MakeStyledDocument()
    {
        SetBlocks({"Hello [", "]world"});
        txeStyleRecord bold = txeMemoryUse<txeStyleRecord>(mDocument->styles)[0];
        bold.pointSize = 14 << 16;
        bold.styleValues[3] = 1;
        const txeMemory object = txeNewEmbed(&mGlobals, 11, "caption", 7, 0, -3 << 16, 42, false);
        txeAttachEmbed(mDocument, &bold, object);
        *static_cast<txeStyleRecord*>(txeAppendRecords(mDocument->styles, 1, false)) = bold;
        txeUnuseMemory(mDocument->styles);
        txeRun* runs = static_cast<txeRun*>(txeInsertRecords(mDocument->styleRuns, 1, 1));
        runs[0] = txeRun{6, 1, 0};
        txeUnuseMemory(mDocument->styleRuns);
        txeMarkRecord* mark = static_cast<txeMarkRecord*>(txeInsertRecords(mDocument->firstMarks, 0, 1));
        *mark = txeMarkRecord{};
        mark->start = 0;
        mark->end = 5;
        std::strcpy(reinterpret_cast<char*>(mark->inlineData), "greeting");
        mark->stateValues[1] = -2;
        txeUnuseMemory(mDocument->firstMarks);
        txeSetTextSizeByHand(mDocument, 13);
    }

    txeMemory mFile = kTxeNoMemory;
};

TEST_F(txeDocumentFileTest, FileOpensAndClosesWithTheFormatItems)
{
    Save();
    const std::string bytes = FileBytes();
    EXPECT_EQ(bytes.substr(0, 26), "FFFF0000000600020001\x01" "77AA\x03");
    EXPECT_EQ(bytes.substr(bytes.size() - 26), "FFFE0000000600020001\x01" "77AA\x03");
}

TEST_F(txeDocumentFileTest, StyledDocumentWithObjectReadsBackEqual)
{
    MakeStyledDocument();
    Save();
    txeErrorCode code = 0;
    const txeMemory handle = ReadNew(&code);
    ASSERT_EQ(code, 0);
    {
        txeMemoryUse<txeDocument> read(handle);
        EXPECT_EQ(read->textSize, 13);
        ASSERT_EQ(txeGetRecordCount(read->blocks), 2);
        txeTextBlock second;
        txeGetRecord(read->blocks, 1, &second);
        EXPECT_EQ(std::string(txeMemoryUse<char>(second.text).get(), 6), "]world");
        ASSERT_EQ(txeGetRecordCount(read->styles), 2);
        const txeStyleRecord original = txeMemoryUse<txeStyleRecord>(mDocument->styles)[1];
        const txeStyleRecord style = txeMemoryUse<txeStyleRecord>(read->styles)[1];
        EXPECT_EQ(style.pointSize, original.pointSize);
        EXPECT_EQ(style.styleValues[3], 1);
        const txeMemory object = style.refWords[kTxeEmbedReferenceWord];
        ASSERT_NE(object, kTxeNoMemory);
        EXPECT_NE(object, original.refWords[kTxeEmbedReferenceWord]) << "linked to a new object, not the old handle";
        const txeEmbedObject copy = txeMemoryUse<txeEmbedObject>(object)[0];
        EXPECT_EQ(txeEmbedKind(copy), 11);
        EXPECT_EQ(copy.descent, 3);
        EXPECT_EQ(copy.applicationReference, 42u);
        EXPECT_STREQ(reinterpret_cast<const char*>(copy.inlineData), "caption");
        EXPECT_EQ(copy.referenceCount, 1);
        ASSERT_EQ(txeGetRecordCount(read->styleRuns), 3);
        EXPECT_EQ(txeMemoryUse<txeRun>(read->styleRuns)[1].runStart, 6);
        EXPECT_EQ(txeMemoryUse<txeRun>(read->styleRuns)[2].runStart, 15);
        const txeMarkRecord mark = txeMemoryUse<txeMarkRecord>(read->firstMarks)[0];
        EXPECT_EQ(mark.end, 5);
        EXPECT_EQ(mark.stateValues[1], -2);
        EXPECT_STREQ(reinterpret_cast<const char*>(mark.inlineData), "greeting");
    }
    txeDisposeDocument(handle);
}

TEST_F(txeDocumentFileTest, DamagedFilesAreRefusedAndKeepNothing)
{
    MakeStyledDocument();
    Save();
    const std::string good = FileBytes();
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string longItem = good;
    longItem.replace(4, 8, "7FFFFFFF");
    const Damage damages[] = {
        {"no closing item", good.substr(0, good.size() - 26)},
        {"first item key 1", "0001" + good.substr(4)},
        {"item longer than the file", longItem},
        {"bad magic number", good.substr(0, 21) + "77AB" + good.substr(25)},
    };
    for (const Damage& damage : damages) {
        SetFileBytes(damage.bytes);
        txeErrorCode code = 0;
        const txeMemory handle = ReadNew(&code);
        EXPECT_EQ(code, kTxeBadFile) << damage.what;
        EXPECT_EQ(txeTextSize(handle), 0) << damage.what;
        txeDisposeDocument(handle);
    }
}

TEST_F(txeDocumentFileTest, ReadingAtTheEndFailsAndUnknownKeysAreSkipped)
{
    Save();
    std::string bytes = FileBytes();
    txeErrorCode code = 0;
    SetFileBytes("");
    txeDisposeDocument(ReadNew(&code));
    EXPECT_EQ(code, kTxeStartAtEnd);
    SetFileBytes(bytes.substr(0, 26) + "001E000000030000000C" + std::string("\x01" "1\x03", 3) + bytes.substr(26));
    txeDisposeDocument(ReadNew(&code));
    EXPECT_EQ(code, 0) << "the unknown key 30 item is filtered";
}

} // namespace
