// A Qt scroll bar that paints again only when what it draws changes: its thumb moved or resized by a pixel, or its
// range emptied, left or reached an end. A long text's range changes with almost every key, mostly by less than a
// pixel of the thumb.
#pragma once

#include <QRect>
#include <QScrollBar>

#include <optional>

class QtThumbScrollBar : public QScrollBar {
public:
    QtThumbScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QRect thumb;
        bool empty = false;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;

    std::optional<Look> mPainted;
};
