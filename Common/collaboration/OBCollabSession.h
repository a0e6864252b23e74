// What the rest of the program asks of the collaboration's one session controller.
#pragma once

class OBDocument;

class OBCollabSession {
public:
    virtual ~OBCollabSession() = default;
    virtual bool IsActive() const = 0;
    virtual bool IsSessionDocument(const OBDocument& document) const = 0;
};
