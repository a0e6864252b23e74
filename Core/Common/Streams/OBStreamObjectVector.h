// Streams a vector of stream objects that the caller owns: the count under "VectorSize", then
// each element as a nested object under "Object_1", "Object_2", ...
#pragma once

#include "Core/Common/OBException.h"
#include "Core/Common/Streams/OBNamedField.h"
#include "Core/Common/Streams/OBStreamObject.h"

#include <cstdint>
#include <string>
#include <vector>

template <class T> class OBStreamObjectVector : public OBStreamObject {
public:
    explicit OBStreamObjectVector(std::vector<T>& elements) : mElements(&elements), mWritten(&elements) {}
    // Only for writing: reading through it is a fault of the caller.
    explicit OBStreamObjectVector(const std::vector<T>& elements) : mWritten(&elements) {}

    // Replaces the elements; a missing count reads as an empty vector, a missing element as a default one.
    void Read(OBIStream& stream) override
    {
        OB_ASSERT(mElements, "Core/Common/Streams/OBStreamObjectVector");
        std::uint32_t count = 0;
        if (stream.BeginField("VectorSize"))
            stream.ReadCount(count);
        stream.EndField();
        // Read aside, so that a stream failing part-way leaves the owner's vector as it was.
        std::vector<T> elements;
        for (std::uint32_t index = 1; index <= count; ++index) {
            T element;
            OBStreamObject& object = element;
            stream >> OBField(ElementName(index), object);
            elements.push_back(std::move(element));
        }
        *mElements = std::move(elements);
    }

    void Write(OBOStream& stream) const override
    {
        std::uint32_t count = static_cast<std::uint32_t>(mWritten->size());
        stream << OBField("VectorSize", count);
        std::uint32_t index = 0;
        for (const T& element : *mWritten) {
            const OBStreamObject& object = element;
            stream << OBField(ElementName(++index), object);
        }
    }

private:
    static std::string ElementName(std::uint32_t index) { return "Object_" + std::to_string(index); }

    std::vector<T>* mElements = nullptr;
    const std::vector<T>* mWritten;
};
