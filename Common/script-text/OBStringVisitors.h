// The visitors that translate the names a script stores beside its text when the file was written under another
// character set, each knowing which strings of its kind of object are names.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <vector>

// The name of any name object.
class OBNameObjectVisitor : public OBStreamObjectVisitor {
public:
    void Visit(OBStreamObject* object) override;
};

// The name, and of a revision set its mark as well.
class OBRevisionObjectVisitor : public OBNameObjectVisitor {
public:
    void Visit(OBStreamObject* object) override;
};

// The name, and of a script-note definition its marker character as well.
class OBNoteMarkerVisitor : public OBNameObjectVisitor {
public:
    void Visit(OBStreamObject* object) override;
};

// A macro's name.
class OBMacroObjectVisitor : public OBStreamObjectVisitor {
public:
    void Visit(OBStreamObject* object) override;
};

// A paragraph run's bookmark, number and label; its scene title and summary are the writer's text and stay.
class OBParagraphRunVisitor : public OBStreamObjectVisitor {
public:
    void Visit(OBStreamObject* object) override;
};

// The four mark texts of the more-and-continued settings.
class OBMoreContinuedVisitor : public OBStreamObjectVisitor {
public:
    void Visit(OBStreamObject* object) override;
};

// Visits each element in order; nothing without a vector or a visitor.
template <class T> void OBVisitAll(std::vector<T>* elements, OBStreamObjectVisitor* visitor)
{
    if (!elements || !visitor)
        return;
    for (T& element : *elements) {
        OBStreamObject& object = element;
        visitor->Visit(&object);
    }
}
