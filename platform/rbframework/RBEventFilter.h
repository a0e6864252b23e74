// Hands a widget's events to a function before the widget sees them, for the runtime's own sources. The
// filter belongs to the widget and goes with it.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

class RBEventFilter : public QObject {
public:
    // `filter` answers true to keep the event from the widget.
    using Filter = std::function<bool(QEvent*)>;

    // The filter, for an owner that goes before its widget to remove.
    static QObject* Install(QObject* target, Filter filter) { return new RBEventFilter(target, std::move(filter)); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return mFilter(event); }

private:
    RBEventFilter(QObject* target, Filter filter) : QObject(target), mFilter(std::move(filter))
    {
        target->installEventFilter(this);
    }

    Filter mFilter;
};
