// A drawing port: the target of every drawing call, with the pen, colours, text settings, origin
// and clip that those calls use. Ports draw into an image (a window's or an offscreen one) or onto
// the pages of a PDF file or a printer's job; one unit of their coordinates is one point everywhere.
#pragma once

#include "platform/drawing/DrawingRegion.h"
#include "platform/drawing/DrawingTypes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QImage;

namespace Drawing {

struct PenState {
    double h = 0; // the pen's location; text advances it by exact, fractional widths
    double v = 0;
    int width = 1;
    int height = 1;
    TransferMode mode = TransferMode::Copy;
    PenPattern pattern = PenPattern::Solid;
    friend bool operator==(const PenState&, const PenState&) = default;
};

struct TextState {
    std::string family{"Courier Ombrel"};
    double size = 12;
    int face = 0;
    TransferMode mode = TransferMode::Or;
    friend bool operator==(const TextState&, const TextState&) = default;
};

// Everything a drawing call may change, so that a caller can put a port back as it found it.
struct PortState {
    PenState pen;
    Color fore = kBlack;
    Color back = kWhite;
    Color operation{0x7FFF, 0x7FFF, 0x7FFF}; // the weight of Blend, per channel
    TextState text;
    Point origin;
    Region clip;
    friend bool operator==(const PortState&, const PortState&) = default;
};

struct Truncation {
    std::string text;
    bool truncated = false;
};

class Port {
public:
    virtual ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // The port's area in local coordinates: its size, placed at the origin.
    Rect GetBounds() const;
    // The port's area in its own coordinates, wherever the origin stands.
    Rect GetPortBounds() const;
    int GetDepth() const;

    const PortState& GetState() const;
    void SetState(const PortState& state);

    // Makes `origin` the local coordinates of the port's top-left corner; the clip keeps its
    // local coordinates, so it moves on the device.
    void SetOrigin(Point origin);
    Point GetOrigin() const;
    void SetClip(const Region& clip);
    const Region& GetClip() const;

    void PenNormal();
    void SetPenSize(int width, int height);
    void SetPenMode(TransferMode mode);
    void SetPenPattern(PenPattern pattern);
    void SetForeColor(Color color);
    void SetBackColor(Color color);
    void SetOperationColor(Color color);

    void MoveTo(Point point);
    // The pen's rectangle swept from its location to `point`, which becomes its location.
    void LineTo(Point point);

    // Frames draw the inner edge with the pen's size; paints fill the inside. Both use the pen's
    // colour, pattern and mode.
    void FrameRect(const Rect& rect);
    void PaintRect(const Rect& rect);
    void FrameOval(const Rect& rect);
    void PaintOval(const Rect& rect);
    void FrameRoundRect(const Rect& rect, int ovalWidth, int ovalHeight);
    void PaintRoundRect(const Rect& rect, int ovalWidth, int ovalHeight);
    void FrameRegion(const Region& region);
    void PaintRegion(const Region& region);
    // Exchanges the two colours inside the region; ports without pixels (PDF pages) ignore it.
    void HiliteRegion(const Region& region, Color highlight, Color background);

    void SetTextFont(std::string_view family);
    void SetTextSize(double size);
    void SetTextFace(int face);
    void SetTextMode(TransferMode mode);

    // Metrics, widths and wrapping come from the font alone, so every port measures alike.
    FontInfo GetFontInfo() const;
    double TextWidth(std::string_view roman) const;
    // Draws with the base line at the pen's location and moves the pen past the text.
    void DrawText(std::string_view roman);
    // The same with each character's left edge where the caller put it, one offset from the pen per character.
    void DrawTextAt(std::string_view roman, const std::vector<double>& lefts);
    // The text shortened with the ellipsis (0xC9) to fit `width`; unchanged when it fits.
    Truncation TruncateText(std::string_view roman, double width, TruncationPlace place) const;
    // Text wrapped at blanks (and at characters when a word is too long) into the rectangle.
    void TextBox(std::string_view roman, const Rect& rect, TextJustification justification);
    int TextBoxHeight(std::string_view roman, int width) const;

    // The installation's picture with this number (resources/pictures/<number>.png), scaled into
    // the rectangle; nothing is drawn when there is no such picture.
    void DrawPicture(int pictureID, const Rect& rect);
    // The image scaled into the rectangle; a null image draws nothing.
    void DrawImage(const QImage& image, const Rect& rect);

    // Copies part of an image port's pixels, scaled into `destination` of this port.
    void CopyBits(const Port& source, const Rect& sourceRect, const Rect& destination);

protected:
    struct Device;
    explicit Port(std::unique_ptr<Device> device);
    Device& GetDevice() const;
    // After the device's painter started again or a new page began, the next drawing sets origin and clip anew.
    void ForgetPainterState();

private:
    // Image ports change the image their painter draws into.
    friend class ImagePort;
    struct Private;
    std::unique_ptr<Private> d;
};

// Pixels that another owner keeps, which a port may draw into while they stand: a window's part of the toolkit's
// image of it. With no bits, the port draws into an image of its own of that size.
struct SharedPixels {
    unsigned char* bits = nullptr;
    int width = 1;
    int height = 1;
    std::ptrdiff_t bytesPerLine = 0;
    int format = 0; // a QImage::Format
    // Changes when the owner made its image again, perhaps at the same place.
    unsigned generation = 0;
    friend bool operator==(const SharedPixels&, const SharedPixels&) = default;
};

// A port over an image of its own: an offscreen buffer, or the contents of a window.
class ImagePort : public Port {
public:
    ImagePort(int width, int height);
    // Keeps the pixels that still fit, white elsewhere; the port stays the same object, so whoever knows it by
    // address (the text engine) keeps drawing into it.
    void Resize(int width, int height);
    // From now on the port draws where the source says, asked again before every drawing and reading, since the
    // owner may move its pixels; it starts white, and so does an image of its own.
    void DrawInto(std::function<SharedPixels()> source);
    // Goes where the source now says; whether it moved since last asked, so that what was drawn is gone.
    bool Follow();
    Color PixelAt(Point local) const;
    // The pixels, for a window that shows them.
    const QImage& GetImage() const;
    QImage& GetImage();
};

// The edges of a sheet that a paged port leaves out, in points.
struct PageMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    friend bool operator==(const PageMargins&, const PageMargins&) = default;
};

// A port over the sheets of a paged device. Local (0, 0) starts as the corner of the area inside
// the margins, and the bounds are that area: the sheet's own corner lies at minus the margins.
class PagedPort : public Port {
public:
    void NewPage();

protected:
    using Port::Port;
    // Gives a new device its sheet: the bounds become the area inside the margins.
    static void SetSheet(Device& device, double pageWidth, double pageHeight, const PageMargins& margins);
};

// A port over the pages of a PDF file. The pages are kept until Finish, which puts the whole file
// in place at once; a port dropped before Finish leaves the target as it was.
class PdfPort : public PagedPort {
public:
    // Throws OBFileException when no file can be made beside the target.
    PdfPort(const std::string& path, double pageWidth, double pageHeight, const PageMargins& margins = {});
    ~PdfPort() override;
    // Throws OBFileException (OBDiskFullException when the disk is full) when the file cannot be
    // written; the target then stays as it was. Later calls do nothing.
    void Finish();
};

// A port over the pages of a job for a printer; the job goes to the printer, or its file is put in
// place whole, at Finish.
class PrinterPort : public PagedPort {
public:
    struct Job {
        std::string printerName; // empty for the default printer
        std::string title;
        int firstPage = 0; // 0 for all pages
        int lastPage = 0;
        int copies = 1;
        std::string outputFile; // a PDF file printed instead of the printer; empty for the printer
    };
    // Throws OBException when the printer refuses the job (OBFileException when no file can be made
    // beside the output file).
    PrinterPort(const Job& job, double pageWidth, double pageHeight, const PageMargins& margins);
    ~PrinterPort() override;
    // Throws OBException when the job could not be sent; later calls do nothing.
    void Finish();
};

// The port that drawing without a port of its own goes to; the scratch port when none is set.
Port& GetPort();
void SetPort(Port* port);
// A small image port that exists for the whole run, for measuring while no port is current.
Port& ScratchPort();

} // namespace Drawing
