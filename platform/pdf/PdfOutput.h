// The bytes of a PDF file as its objects are written, with where each object starts for the
// cross-reference table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Drawing {

// A number as PDF writes it: at most three decimals, no exponent, no trailing zeros.
void AppendPdfNumber(std::string& out, double value);
// The same into a buffer with room for kPdfNumberSize characters; returns the end of what was written.
constexpr std::size_t kPdfNumberSize = 24;
char* WritePdfNumber(char* out, double value);
// A number given in thousandths.
char* WritePdfThousandths(char* out, long long thousandths);
// Four hexadecimal digits, as a two-byte code in a hex string.
void AppendPdfHex16(std::string& out, unsigned value);
// A name without the characters a PDF name cannot hold literally.
std::string PdfName(std::string_view text);

class PdfOutput {
public:
    PdfOutput();
    // A number for an object written later; numbers start at 1.
    int Reserve();
    void BeginObject(int number);
    void EndObject();
    // An object holding a stream; `dictionary` holds the entries other than the length.
    void WriteStream(int number, std::string_view dictionary, std::string_view data);
    // The cross-reference table and trailer; every reserved object must have been written.
    std::string Finish(int catalog);

    std::string& Bytes() { return mBytes; }

private:
    std::string mBytes;
    std::vector<std::size_t> mOffsets; // by object number - 1
};

// Data compressed for a stream with /FlateDecode.
std::string PdfDeflate(std::string_view data);

} // namespace Drawing
