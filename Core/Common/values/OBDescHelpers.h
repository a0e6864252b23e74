// Helpers shared by the partial formats, whose attributes each carry a validity flag.
#pragma once

// Both flags equal, and the values equal where they are set.
template <class T>
bool OBEqualWhereValid(bool valid, bool otherValid, const T& value, const T& otherValue)
{
    return valid == otherValid && (!valid || value == otherValue);
}

template <class T>
bool OBBothValidAndEqual(bool valid, bool otherValid, const T& value, const T& otherValue)
{
    return valid && otherValid && value == otherValue;
}

// A default description with one attribute set (and so marked valid) through its setter.
template <class Desc, class Value>
Desc OBDescWith(void (Desc::*setter)(Value), Value value)
{
    Desc desc;
    (desc.*setter)(value);
    return desc;
}
