// Streams a vector of stream objects, or of strings, that the caller owns: the count under "VectorSize", then each
// element under "Object_1", "Object_2", ...: an object nested, a string as its length and bytes.
#pragma once

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBNamedField.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

template <class T> class OBStreamObjectVector : public OBStreamObject {
public:
    explicit OBStreamObjectVector(std::vector<T>& elements) : mElements(&elements), mWritten(&elements) {}
    // Only for writing: reading through it is a fault of the caller.
    explicit OBStreamObjectVector(const std::vector<T>& elements) : mWritten(&elements) {}

    // Replaces the elements; a missing count reads as an empty vector, a missing element as a default one.
    void Read(OBIStream& stream) override
    {
        OB_ASSERT(mElements, "Core/Common/streams/OBStreamObjectVector");
        std::uint32_t count = 0;
        if (stream.BeginField("VectorSize"))
            stream.ReadCount(count);
        stream.EndField();
        // Read aside, so that a stream failing part-way leaves the owner's vector as it was.
        std::vector<T> elements;
        for (std::uint32_t index = 1; index <= count; ++index) {
            T element;
            stream >> OBField(ElementName(index), Streamed(element));
            elements.push_back(std::move(element));
        }
        *mElements = std::move(elements);
    }

    void Write(OBOStream& stream) const override
    {
        std::uint32_t count = static_cast<std::uint32_t>(mWritten->size());
        stream << OBField("VectorSize", count);
        std::uint32_t index = 0;
        for (const T& element : *mWritten)
            stream << OBField(ElementName(++index), Streamed(element));
    }

private:
    // An element of a class derived from a stream object is streamed as the object, not as any base it may have.
    template <class E> static auto& Streamed(E& element)
    {
        if constexpr (std::is_base_of_v<OBStreamObject, std::remove_const_t<E>>)
            return static_cast<std::conditional_t<std::is_const_v<E>, const OBStreamObject&, OBStreamObject&>>(element);
        else
            return element;
    }
    static std::string ElementName(std::uint32_t index) { return "Object_" + std::to_string(index); }

    std::vector<T>* mElements = nullptr;
    const std::vector<T>* mWritten;
};
