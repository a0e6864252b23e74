/*
 * Gives one interface to two Qt widgets, a line edit for a single line and a text edit for
 * several; methods branch on which one the field has. Text is converted between the program's
 * Roman strings and Qt's whenever it is read or set. Connect, run once by the constructor, turns
 * mouse, key, selection and text changes into the field's events. Positions count characters from
 * 0, and lines count as shown, so a wrapped paragraph has several. In a multi-line field the
 * length limit is kept by cutting after a change, in EnforceLimit.
 */
#include "platform/rbframework/EditField.h"

#include "platform/toolbox/QtStrings.h"
#include "platform/rbframework/RBEventFilter.h"
#include "platform/rbframework/RuntimeException.h"
#include "platform/rbframework/Window.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include <utility>

namespace {

// Lines end in CR in the program's text, in LF in Qt's.
QString ToFieldText(const std::string& roman)
{
    return FromRoman(roman).replace('\r', '\n');
}

std::string FromFieldText(QString text)
{
    // A cursor's selected text separates paragraphs with U+2029 and toPlainText with LF; both
    // become CR.
    return ToRoman(text.replace(QChar::ParagraphSeparator, '\n').replace('\n', '\r'));
}

// A text edit that, told to leave Tab to the focus chain, never types it, also when no other control takes the focus.
class FieldTextEdit : public QTextEdit {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (tabChangesFocus() && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
            event->ignore();
            return;
        }
        QTextEdit::keyPressEvent(event);
    }
};

QWidget* MakeFieldWidget(EditField::Lines lines)
{
    if (lines == EditField::Lines::Single)
        return new QLineEdit;
    auto* edit = new FieldTextEdit;
    edit->setAcceptRichText(false);
    edit->setFrameShape(QFrame::NoFrame);
    // Measured text has no margin either, so that a field as tall as its measure shows its last line.
    edit->document()->setDocumentMargin(0);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

// Where each line the field shows begins, from the top of its text.
std::vector<int> LineTops(const QTextDocument& document)
{
    std::vector<int> tops;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // A block at 40 whose lines lie at 0 and 14.4 gives 40 and 54. The tops come out in
        // ascending order, which the search in ScrollPosition needs.
        for (int line = 0; line < layout->lineCount(); ++line)
            tops.push_back(static_cast<int>(std::lround(layout->position().y() + layout->lineAt(line).y())));
    }
    return tops;
}

QColor QtColor(Color color)
{
    return {color.Red(), color.Green(), color.Blue()};
}

} // namespace

EditField::EditField(Lines lines) : Control(MakeFieldWidget(lines)), mLines(lines)
{
    Connect();
    ApplyColors();
}

EditField::~EditField() = default;

// Exactly one of Line and Edit is non-null, because mLines holds the value that chose the widget;
// a null Line means that Edit can be used unchecked.
QLineEdit* EditField::Line() const
{
    return mLines == Lines::Single ? static_cast<QLineEdit*>(Widget()) : nullptr;
}

QTextEdit* EditField::Edit() const
{
    return mLines == Lines::Multiple ? static_cast<QTextEdit*>(Widget()) : nullptr;
}

std::string EditField::Text() const
{
    return FromFieldText(Line() ? Line()->text() : Edit()->toPlainText());
}

void EditField::SetText(const std::string& text)
{
    if (Line())
        Line()->setText(ToFieldText(text));
    else
        Edit()->setPlainText(ToFieldText(text));
}

int EditField::SelStart() const
{
    // A line edit reports a selection start of -1 without a selection, so the caret stands in for
    // it.
    if (Line())
        return Line()->hasSelectedText() ? Line()->selectionStart() : Line()->cursorPosition();
    return Edit()->textCursor().selectionStart();
}

int EditField::SelLength() const
{
    if (Line())
        return Line()->selectionLength();
    const QTextCursor cursor = Edit()->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

// Places the caret and drops any selection, so it has to come before SetSelLength, which extends
// from the start it finds.
void EditField::SetSelStart(int start)
{
    const int length = static_cast<int>(ToFieldText(Text()).size());
    start = std::clamp(start, 0, length);
    if (Line()) {
        Line()->setCursorPosition(start);
        return;
    }
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(start);
    Edit()->setTextCursor(cursor);
}

void EditField::SetSelLength(int length)
{
    const int start = SelStart();
    // In a text of 10, a start of 7 and a length of 5 end at 10; a negative length counts as 0.
    const int end = std::clamp(start + std::max(length, 0), start, static_cast<int>(ToFieldText(Text()).size()));
    if (Line()) {
        Line()->setSelection(start, end - start);
        return;
    }
    QTextCursor cursor = Edit()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    Edit()->setTextCursor(cursor);
}

std::string EditField::SelText() const
{
    return FromFieldText(Line() ? Line()->selectedText() : Edit()->textCursor().selectedText());
}

// Replaces the selection, or inserts at the caret when there is none; an empty text deletes the
// selection.
void EditField::SetSelText(const std::string& text)
{
    if (Line())
        Line()->insert(ToFieldText(text));
    else
        Edit()->insertPlainText(ToFieldText(text));
}

namespace {

// Merging changes only the properties set in the format, so making a word bold keeps its colour. A
// single-line field has no character formats and comes here as null.
void MergeIntoSelection(QTextEdit* edit, const QTextCharFormat& format)
{
    if (!edit)
        return;
    QTextCursor cursor = edit->textCursor();
    cursor.mergeCharFormat(format);
}

} // namespace

void EditField::SetSelBold(bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    MergeIntoSelection(Edit(), format);
}

void EditField::SetSelItalic(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    MergeIntoSelection(Edit(), format);
}

void EditField::SetSelUnderline(bool underline)
{
    QTextCharFormat format;
    format.setFontUnderline(underline);
    MergeIntoSelection(Edit(), format);
}

void EditField::SetSelTextColor(Color color)
{
    QTextCharFormat format;
    format.setForeground(QtColor(color));
    MergeIntoSelection(Edit(), format);
}

// The style of the selection's first character, as the field would type it.
bool EditField::SelBold() const
{
    return Edit() && Edit()->textCursor().charFormat().fontWeight() >= QFont::Bold;
}

Color EditField::SelTextColor() const
{
    // Text without a colour of its own has no foreground brush and shows in the field's colour.
    if (!Edit() || Edit()->textCursor().charFormat().foreground().style() == Qt::NoBrush)
        return mTextColor;
    const QColor color = Edit()->textCursor().charFormat().foreground().color();
    return {color.red(), color.green(), color.blue()};
}

// Recolours through the palette, so characters coloured by SetSelTextColor keep their own.
void EditField::SetTextColor(Color color)
{
    mTextColor = color;
    ApplyColors();
}

void EditField::SetBackColor(Color color)
{
    mBackColor = color;
    ApplyColors();
}

void EditField::SetBorder(bool border)
{
    if (Line())
        Line()->setFrame(border);
    else
        Edit()->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void EditField::SetAcceptTabs(bool accept)
{
    if (Edit())
        Edit()->setTabChangesFocus(!accept);
}

void EditField::SetScrollBarVertical(bool shown)
{
    if (Edit())
        Edit()->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void EditField::SetReadOnly(bool readOnly)
{
    mReadOnly = readOnly;
    if (Line()) {
        Line()->setReadOnly(readOnly);
        return;
    }
    // Must come before the flags below: it sets the interaction flags itself, and when the field
    // is opened again it restores those for editing.
    Edit()->setReadOnly(readOnly);
    // Keys still move the caret and the selection in a field that takes no text.
    if (readOnly)
        Edit()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void EditField::SetLimitText(int limit)
{
    // A limit of 0 or less means none; 32767 is the line edit's own default. A multi-line field
    // already too long is cut from its end at once.
    mLimit = std::max(limit, 0);
    if (Line())
        Line()->setMaxLength(mLimit > 0 ? mLimit : 32767);
    else
        EnforceLimit(0, 0);
}

void EditField::SetMask(const std::string& mask)
{
    // Only masks made of C are taken, and just their number counts: CCCC allows four characters
    // and an empty mask lifts the limit. Another letter throws before the field changes.
    if (mask.find_first_not_of('C') != std::string::npos)
        throw RuntimeException("The input mask \"" + mask + "\" is not one this field knows.");
    mMask = mask;
    SetLimitText(static_cast<int>(mask.size()));
}

int EditField::CharPosAtXY(int x, int y) const
{
    if (Line())
        return Line()->cursorPositionAt(QPoint(x, y));
    // The text edit counts from its viewport, which a frame pushes inwards; the mouse handler in
    // Connect adds the same offset the other way.
    const QPoint inViewport = QPoint(x, y) - Edit()->viewport()->pos();
    return Edit()->cursorForPosition(inViewport).position();
}

int EditField::LineNumAtCharPos(int offset) const
{
    if (Line())
        return 0;
    int line = 0;
    for (QTextBlock block = Edit()->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const int inBlock = offset - block.position();
        if (inBlock <= block.length() - 1 || !block.next().isValid()) {
            const QTextLine found = layout->lineForTextPosition(std::clamp(inBlock, 0, std::max(block.length() - 1, 0)));
            return line + (found.isValid() ? found.lineNumber() : 0);
        }
        line += std::max(layout->lineCount(), 1);
    }
    return line;
}

int EditField::ContentHeight() const
{
    const QTextEdit* edit = Edit();
    if (!edit)
        return Height();
    // Laid out apart: a hidden field takes its new width only once shown.
    const std::unique_ptr<QTextDocument> copy(edit->document()->clone());
    copy->setTextWidth(Width() - 2 * edit->frameWidth());
    return static_cast<int>(std::ceil(copy->size().height()));
}

int EditField::ScrollPosition() const
{
    if (!Edit())
        return 0;
    const std::vector<int> tops = LineTops(*Edit()->document());
    const int scrolled = Edit()->verticalScrollBar()->value();
    const auto below = std::upper_bound(tops.begin(), tops.end(), scrolled);
    return std::max(static_cast<int>(below - tops.begin()) - 1, 0);
}

void EditField::SetScrollPosition(int line)
{
    if (!Edit())
        return;
    const std::vector<int> tops = LineTops(*Edit()->document());
    if (!tops.empty())
        Edit()->verticalScrollBar()->setValue(tops[static_cast<std::size_t>(std::clamp(line, 0, static_cast<int>(tops.size()) - 1))]);
}

void EditField::CopySettingsFrom(const Control& model)
{
    Control::CopySettingsFrom(model);
    const auto* field = dynamic_cast<const EditField*>(&model);
    if (!field)
        return;
    SetTextColor(field->mTextColor);
    SetBackColor(field->mBackColor);
    SetReadOnly(field->mReadOnly);
    SetLimitText(field->mLimit);
    // Copied directly, because SetMask would replace the limit just set with the mask's length.
    mMask = field->mMask;
}

void EditField::DragText(const std::string& text, const std::string& type)
{
    auto* data = new QMimeData;
    const QString shown = FromRoman(text);
    data->setText(shown);
    data->setData(QString::fromStdString(type), shown.toUtf8());
    auto* drag = new QDrag(Widget());
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void EditField::Connect()
{
    // A text edit receives the mouse on its viewport, not on itself.
    QWidget* clicked = Line() ? static_cast<QWidget*>(Line()) : Edit()->viewport();
    RBEventFilter::Install(clicked, [this](QEvent* event) {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint where = mouse->position().toPoint();
        const QPoint inField = Line() ? where : where + Edit()->viewport()->pos();
        if (type == QEvent::MouseButtonPress)
            return MouseDown(inField.x(), inField.y());
        if (type == QEvent::MouseButtonRelease)
            return MouseUp(inField.x(), inField.y());
        return mouse->buttons() != Qt::NoButton && MouseDrag(inField.x(), inField.y());
    });
    RBEventFilter::Install(Widget(), [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        // The text widgets bind some command keys themselves (Ctrl+E, the end of the line): the menu's come first.
        const bool command = (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
        if (command && Window() && Window()->KeyEquivalent(key))
            return true;
        return KeyDown(ToRoman(key.text()));
    });
    if (QLineEdit* line = Line()) {
        // Both signals are needed, as a caret that moves without a selection changes no selection;
        // NoteSelection sorts out the doubles.
        QObject::connect(line, &QLineEdit::selectionChanged, line, [this] { NoteSelection(); });
        QObject::connect(line, &QLineEdit::cursorPositionChanged, line, [this] { NoteSelection(); });
        QObject::connect(line, &QLineEdit::textChanged, line, [this] { TextChange(); });
        return;
    }
    QTextEdit* edit = Edit();
    QObject::connect(edit, &QTextEdit::selectionChanged, edit, [this] { NoteSelection(); });
    QObject::connect(edit, &QTextEdit::cursorPositionChanged, edit, [this] { NoteSelection(); });
    QObject::connect(edit, &QTextEdit::textChanged, edit, [this] {
        // The cut in EnforceLimit raises no TextChange of its own; the change that brought the
        // excess raises it once the text is back within the limit.
        if (!mEnforcing)
            TextChange();
    });
    QObject::connect(edit->document(), &QTextDocument::contentsChange, edit,
                     [this](int position, int, int added) { EnforceLimit(position, added); });
}

void EditField::ApplyColors()
{
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Text, QtColor(mTextColor));
    palette.setColor(QPalette::Base, QtColor(mBackColor));
    Widget()->setPalette(palette);
}

// Cuts what a change brought past the limit, from the end of what it brought.
void EditField::EnforceLimit(int position, int added)
{
    if (mLimit <= 0 || mEnforcing)
        return;
    QTextDocument* document = Edit()->document();
    // The count includes the final paragraph separator, hence the 1. With a limit of 5, XYZ
    // inserted at 1 into abcd gives 7 characters and an excess of 2; the insertion ends at 4, so 2
    // to 4 is cut and aXbcd remains.
    const int excess = document->characterCount() - 1 - mLimit;
    if (excess <= 0)
        return;
    // With nothing added, as from SetLimitText, the cut is taken from the end of the text.
    const int end = added > 0 ? position + added : document->characterCount() - 1;
    QTextCursor cut(document);
    cut.setPosition(std::max(end - excess, 0));
    cut.setPosition(end, QTextCursor::KeepAnchor);
    // The removal reports a change too, which would otherwise come back here and raise TextChange.
    mEnforcing = true;
    cut.removeSelectedText();
    mEnforcing = false;
}

void EditField::NoteSelection()
{
    const int start = SelStart();
    const int length = SelLength();
    const bool changed = start != mLastSelStart || length != mLastSelLength;
    // Stored before SelChange runs, so that a handler that moves the selection is compared with
    // the present one.
    mLastSelStart = start;
    mLastSelLength = length;
    if (changed)
        SelChange();
}
