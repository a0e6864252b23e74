/*
 * Keeps a Qt text widget and the control's descriptor in step: the widget holds new lines and
 * styles, the descriptor Roman text with returns. Edits in the widget reach the descriptor through
 * textChanged, and DescriptorChanged carries text the other way. Styles live in the widget alone,
 * so the style calls do nothing, and the getters give defaults, while there is none. Keys come in
 * either through the widget itself or through HandleKeyPress, and both ways end in KeyHandled.
 */
#include "platform/framework/LTextEditView.h"

#include "Core/Common/strings/OBMacRoman.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/QtStrings.h"
#include "platform/framework/URegistrar.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <optional>

namespace {

constexpr unsigned char kStyledTab = 9;
constexpr unsigned char kStyledBackspace = 8;
constexpr unsigned char kStyledEnter = 3;
constexpr unsigned char kStyledReturn = 13;
constexpr unsigned char kStyledEscape = 27;

// Lines end in returns inside the system and in new lines in the widget.
QString ShownText(const std::string& roman)
{
    QString text = FromRoman(roman);
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

std::string HeldText(QString text)
{
    text.replace(QChar('\n'), QChar('\r'));
    return ToRoman(text);
}

// The cast holds because MakeWidget makes a StyledEditWidget. Callers must allow for null.
QTextEdit* EditOf(const LTextEditView& view)
{
    return static_cast<QTextEdit*>(view.GetWidget());
}

// A cursor reports the format of the character before it, so at the start of a selection it would
// describe the text ahead of it. For a selection from 3 to 8 the copied cursor is moved to 4 and
// reads character 3; the widget's own selection is not touched.
QTextCharFormat FormatAtSelection(const QTextEdit& edit)
{
    QTextCursor cursor = edit.textCursor();
    if (cursor.hasSelection()) {
        cursor.setPosition(cursor.selectionStart());
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return cursor.charFormat();
    }
    return edit.currentCharFormat();
}

} // namespace

// Tells the view each key it typed, so that it can put its text back in place.
class StyledEditWidget : public QTextEdit {
public:
    // Pasted text comes in plain, without the fonts and colours of its source.
    explicit StyledEditWidget(LTextEditView& view) : mView(view) { setAcceptRichText(false); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The widget types first, so that KeyHandled finds the text already changed.
        QTextEdit::keyPressEvent(event);
        const QString text = event->text();
        // Keys that give no text, several units or a character outside Mac Roman are reported as
        // 0.
        const std::optional<char> roman = text.size() == 1 ? OBMacRoman::FromCodePoint(text.at(0).unicode()) : std::nullopt;
        mView.KeyHandled(roman ? static_cast<unsigned char>(*roman) : 0, event->isAccepted());
    }

private:
    LTextEditView& mView;
};

LTextEditView::LTextEditView(LStream& stream)
    : LControlPane(stream), mTextTraitsID(static_cast<SInt16>(stream.ReadCode("traits")))
{
}

void LTextEditView::FinishCreateSelf()
{
    SetSuperCommander(GetWindow());
    LControlPane::FinishCreateSelf();
}

std::unique_ptr<QWidget> LTextEditView::MakeWidget()
{
    auto edit = std::make_unique<StyledEditWidget>(*this);
    // This fires for changes made by code too, so the setPlainText in DescriptorChanged comes back
    // through here.
    QObject::connect(edit.get(), &QTextEdit::textChanged, [this, shown = edit.get()] {
        TakeDescriptor(HeldText(shown->toPlainText()));
    });
    return edit;
}

void LTextEditView::DescriptorChanged()
{
    QTextEdit* edit = EditOf(*this);
    // Equal text is left alone, since setPlainText would throw away the styles of the runs, the
    // caret and the undo history.
    if (edit && HeldText(edit->toPlainText()) != GetDescriptor())
        edit->setPlainText(ShownText(GetDescriptor()));
}

std::string LTextEditView::GetText() const
{
    return GetDescriptor();
}

void LTextEditView::SetText(const std::string& roman)
{
    SetDescriptor(roman);
}

void LTextEditView::SetSelection(int start, int end)
{
    if (QTextEdit* edit = EditOf(*this)) {
        QTextCursor cursor = edit->textCursor();
        // The first call drops the old selection and sets the anchor, the second moves only the
        // caret: 2 and 5 select three characters.
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
}

namespace {

// Merging changes only the properties set in the format, so a new size leaves family and face as
// they were.
void MergeFormat(LTextEditView& view, const QTextCharFormat& format)
{
    if (QTextEdit* edit = EditOf(view))
        edit->mergeCurrentCharFormat(format);
}

} // namespace

void LTextEditView::SetFontFamily(const std::string& family)
{
    QTextCharFormat format;
    format.setFontFamilies({FromRoman(family)});
    MergeFormat(*this, format);
}

void LTextEditView::SetFontSize(int points)
{
    QTextCharFormat format;
    format.setFontPointSize(points);
    MergeFormat(*this, format);
}

void LTextEditView::SetFace(int face)
{
    // All three properties are set whether their bit is on or off; a bit left out thus clears that
    // style instead of keeping it.
    QTextCharFormat format;
    format.setFontWeight((face & Drawing::kBoldFace) != 0 ? QFont::Bold : QFont::Normal);
    format.setFontItalic((face & Drawing::kItalicFace) != 0);
    format.setFontUnderline((face & Drawing::kUnderlineFace) != 0);
    MergeFormat(*this, format);
}

void LTextEditView::ToggleFace(int faceBit)
{
    // GetFace reads the first selected character, and its face then goes to the whole selection.
    // If that character is bold and the rest plain, toggling bold makes everything plain.
    SetFace(GetFace() ^ faceBit);
}

void LTextEditView::SetAlignment(Drawing::TextJustification justification)
{
    QTextEdit* edit = EditOf(*this);
    if (!edit)
        return;
    // AlignAbsolute keeps left and right from swapping sides in right-to-left text.
    switch (justification) {
    case Drawing::TextJustification::Left: edit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
    case Drawing::TextJustification::Center: edit->setAlignment(Qt::AlignHCenter); break;
    case Drawing::TextJustification::Right: edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
    }
}

std::string LTextEditView::GetFontFamily() const
{
    const QTextEdit* edit = EditOf(*this);
    if (!edit)
        return {};
    // A run without a family of its own shows in the widget's font.
    const QStringList families = FormatAtSelection(*edit).fontFamilies().toStringList();
    return families.isEmpty() ? ToRoman(edit->font().family()) : ToRoman(families.front());
}

int LTextEditView::GetFontSize() const
{
    const QTextEdit* edit = EditOf(*this);
    if (!edit)
        return 0;
    // The size is 0 when the run sets none. The cast cuts fractions off, so 10.5 reads as 10.
    const double size = FormatAtSelection(*edit).fontPointSize();
    return static_cast<int>(size > 0 ? size : edit->font().pointSizeF());
}

int LTextEditView::GetFace() const
{
    const QTextEdit* edit = EditOf(*this);
    if (!edit)
        return 0;
    const QTextCharFormat format = FormatAtSelection(*edit);
    // Weights between normal and bold count as not bold.
    return (format.fontWeight() >= QFont::Bold ? Drawing::kBoldFace : 0) |
           (format.fontItalic() ? Drawing::kItalicFace : 0) | (format.fontUnderline() ? Drawing::kUnderlineFace : 0);
}

Drawing::TextJustification LTextEditView::GetAlignment() const
{
    const QTextEdit* edit = EditOf(*this);
    const Qt::Alignment alignment = edit ? edit->alignment() : Qt::AlignLeft;
    if (alignment & Qt::AlignHCenter)
        return Drawing::TextJustification::Center;
    if (alignment & Qt::AlignRight)
        return Drawing::TextJustification::Right;
    // Any other alignment, justified included, reads as left.
    return Drawing::TextJustification::Left;
}

Drawing::Point LTextEditView::GetScrollPosition() const
{
    const QTextEdit* edit = EditOf(*this);
    if (!edit)
        return {};
    return {edit->horizontalScrollBar()->value(), edit->verticalScrollBar()->value()};
}

void LTextEditView::ScrollTo(Drawing::Point position)
{
    if (QTextEdit* edit = EditOf(*this)) {
        // Qt holds each value within its bar's range, so a position past the end scrolls to the
        // end.
        edit->horizontalScrollBar()->setValue(position.h);
        edit->verticalScrollBar()->setValue(position.v);
    }
}

bool LTextEditView::HandleKeyPress(const EventRecord& keyEvent)
{
    const unsigned char character = GetEventCharacter(keyEvent);
    // These keys belong to the commanders above, even when there is no widget.
    if (character == kStyledTab || character == kStyledEnter || character == kStyledEscape)
        return LCommander::HandleKeyPress(keyEvent);
    QTextEdit* edit = EditOf(*this);
    if (!edit)
        return false;
    // With a selection, each of these edits replaces or deletes the selected text.
    if (character == kStyledReturn)
        edit->insertPlainText(QStringLiteral("\n"));
    else if (character == kStyledBackspace)
        edit->textCursor().deletePreviousChar();
    else
        edit->insertPlainText(QString(QChar(OBMacRoman::ToCodePoint(character))));
    // These edits bypass the widget's keyPressEvent, so the notice has to be given here.
    KeyHandled(character, true);
    return true;
}

void LTextEditView::ResizeFrameBy(int widthDelta, int heightDelta, bool refresh)
{
    // The base resizes first, so that FrameChanged sees the new frame.
    LControlPane::ResizeFrameBy(widthDelta, heightDelta, refresh);
    FrameChanged();
}
