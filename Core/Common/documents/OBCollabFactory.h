// What a collaboration session allows of a document. This program holds no sessions yet: editing is allowed, no
// session is active and no document is the shared script of one.
#pragma once

class OBDocument;

class OBCollabFactory {
public:
    static bool IsEditingAllowed() { return true; }
    static bool IsSessionActive() { return false; }
    static bool IsSessionDocument(const OBDocument& /*document*/) { return false; }
};
