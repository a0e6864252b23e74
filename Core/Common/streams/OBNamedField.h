// A value travelling with its field name through the shift operators: begin the field, the
// typed operation, end the field.
#pragma once

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <string_view>

template <class T> struct OBNamedField {
    T& mValue;
    std::string_view mName;
};

template <class T> OBNamedField<T> OBField(std::string_view name, T& value)
{
    return OBNamedField<T>{value, name};
}

// A field the stream declines keeps its value.
template <class T> OBIStream& operator>>(OBIStream& stream, OBNamedField<T> field)
{
    if (stream.BeginField(field.mName))
        stream >> field.mValue;
    stream.EndField();
    return stream;
}

template <class T> OBOStream& operator<<(OBOStream& stream, OBNamedField<T> field)
{
    stream.BeginField(field.mName);
    stream << field.mValue;
    stream.EndField();
    return stream;
}
