/*
 * Turns numbers, codes and names into PDF text, gathers the numbered objects of one file, and
 * compresses stream data. A PdfOutput first hands out object numbers through Reserve; each object
 * is then appended between BeginObject and EndObject, which note where it starts. Objects can be
 * written in an order other than their numbers', but not inside one another, as they share one
 * byte string. Finish turns the noted offsets into the cross-reference table and gives the bytes
 * away, so it comes last.
 */
#include "platform/pdf/PdfOutput.h"

#include "Core/Common/base/OBException.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Drawing {

namespace {

// A fast level: the pages' streams are small and alike, and a higher level costs far more time than it saves bytes.
constexpr int kDeflateLevel = 1;

} // namespace

char* WritePdfNumber(char* out, double value)
{
    // Rounds to the nearest thousandth, halves away from zero: 12.3456 becomes 12346 and prints as
    // 12.346, while 0.0004 becomes a plain 0.
    return WritePdfThousandths(out, std::llround(value * 1000));
}

char* WritePdfThousandths(char* out, long long thousandths)
{
    // Negating in unsigned arithmetic keeps the smallest long long defined. The longest result is
    // 19 digits, a point and a sign, 21 characters, which fits the buffer.
    unsigned long long magnitude = thousandths < 0 ? 0ULL - static_cast<unsigned long long>(thousandths)
                                                   : static_cast<unsigned long long>(thousandths);
    char digits[kPdfNumberSize];
    char* const end = digits + sizeof digits;
    char* start = end;
    unsigned fraction = static_cast<unsigned>(magnitude % 1000);
    magnitude /= 1000;
    // Digits are laid down from the last to the first. For -250 the fraction 250 loses its
    // trailing zero and becomes 25 with two places, giving -0.25; for 1005 the fraction 5 keeps
    // three places, so its zeros are written too: 1.005.
    if (fraction != 0) {
        int places = 3;
        for (; fraction % 10 == 0; fraction /= 10)
            --places;
        for (int i = 0; i < places; ++i, fraction /= 10)
            *--start = static_cast<char>('0' + fraction % 10);
        *--start = '.';
    }
    // Runs at least once, so that a value below one still gets a 0 before its point.
    do {
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (thousandths < 0)
        *--start = '-';
    const auto length = static_cast<std::size_t>(end - start);
    std::memcpy(out, start, length);
    // No terminating zero is written; the returned end is the only mark of the length.
    return out + length;
}

void AppendPdfNumber(std::string& out, double value)
{
    char number[kPdfNumberSize];
    out.append(number, static_cast<std::size_t>(WritePdfNumber(number, value) - number));
}

void AppendPdfHex16(std::string& out, unsigned value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Only the low 16 bits count, and leading zeros stay: 0x1F gives 001F.
    const char hex[4] = {kDigits[(value >> 12) & 0xF], kDigits[(value >> 8) & 0xF], kDigits[(value >> 4) & 0xF],
                         kDigits[value & 0xF]};
    out.append(hex, 4);
}

std::string PdfName(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Drops spaces, control bytes, bytes outside ASCII, and the delimiters and # that have a
        // meaning in PDF syntax: "My Font#1" becomes MyFont1. Different texts can therefore end as
        // the same name.
        if (byte > 0x20 && byte < 0x7F && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos)
            name += c;
    }
    return name.empty() ? std::string("Font") : name;
}

PdfOutput::PdfOutput()
{
    // The second line's high bytes tell transfer programs that the file is binary.
    mBytes = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
}

int PdfOutput::Reserve()
{
    // Offset 0 marks an object not yet written. No real object can have it, since the header
    // occupies the start of the file.
    mOffsets.push_back(0);
    return static_cast<int>(mOffsets.size());
}

void PdfOutput::BeginObject(int number)
{
    // The number must come from Reserve, or the index falls outside the table.
    mOffsets[static_cast<std::size_t>(number - 1)] = mBytes.size();
    mBytes += std::to_string(number);
    mBytes += " 0 obj\n";
}

void PdfOutput::EndObject()
{
    mBytes += "\nendobj\n";
}

void PdfOutput::WriteStream(int number, std::string_view dictionary, std::string_view data)
{
    BeginObject(number);
    mBytes += "<<";
    mBytes += dictionary;
    mBytes += " /Length ";
    // The length covers the data alone, not the line break before endstream. Neither argument may
    // be a view into mBytes, which can move as it grows.
    mBytes += std::to_string(data.size());
    mBytes += ">>\nstream\n";
    mBytes += data;
    mBytes += "\nendstream";
    EndObject();
}

std::string PdfOutput::Finish(int catalog)
{
    // Taken before the table is appended, because startxref must point at the word xref.
    const std::size_t table = mBytes.size();
    mBytes += "xref\n0 ";
    // One more than the objects reserved, for the free entry 0 that heads the table.
    mBytes += std::to_string(mOffsets.size() + 1);
    mBytes += "\n0000000000 65535 f \n";
    char entry[32];
    for (const std::size_t offset : mOffsets) {
        OB_ASSERT(offset != 0, "platform/pdf/PdfOutput.cpp");
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        // Readers find an entry by its position, so each takes exactly 20 bytes, the space and
        // line break included.
        mBytes.append(entry, 20);
    }
    mBytes += "trailer\n<< /Size ";
    mBytes += std::to_string(mOffsets.size() + 1);
    mBytes += " /Root ";
    mBytes += std::to_string(catalog);
    mBytes += " 0 R >>\nstartxref\n";
    mBytes += std::to_string(table);
    mBytes += "\n%%EOF\n";
    return std::move(mBytes);
}

std::string PdfDeflate(std::string_view data)
{
    // Each thread keeps its compressor: setting one up costs more than a page's stream takes to compress.
    thread_local const std::unique_ptr<z_stream, int (*)(z_streamp)> stream = [] {
        auto created = std::unique_ptr<z_stream, int (*)(z_streamp)>(new z_stream{}, [](z_streamp opened) {
            const int result = deflateEnd(opened);
            delete opened;
            return result;
        });
        // When this throws, the thread's compressor stays unset and its next call tries again.
        if (deflateInit(created.get(), kDeflateLevel) != Z_OK)
            throw OBException("The PDF's pages could not be compressed.", Z_STREAM_ERROR);
        return created;
    }();
    z_stream& deflater = *stream;
    // Room for the worst case lets a single deflate call with Z_FINISH take in everything.
    std::string packed(deflateBound(&deflater, static_cast<uLong>(data.size())), '\0');
    deflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    deflater.avail_in = static_cast<uInt>(data.size());
    deflater.next_out = reinterpret_cast<Bytef*>(packed.data());
    deflater.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&deflater, Z_FINISH);
    // Read before the reset, which sets the total back to zero. The reset comes before the check
    // so that a failed call leaves the compressor ready for the next.
    const uLong size = deflater.total_out;
    deflateReset(&deflater);
    if (result != Z_STREAM_END)
        throw OBException("The PDF's pages could not be compressed.", result);
    packed.resize(size);
    return packed;
}

} // namespace Drawing
