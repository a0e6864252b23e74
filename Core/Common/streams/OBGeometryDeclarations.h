// Names of the geometry values that streams read and write; their definitions live with the
// geometry code, which the code that streams them includes.
#pragma once

template <class T> class OBGenericPoint;
template <class T> class OBGenericDimension;
template <class T> class OBGenericRange;
template <class T> class OBGenericRect;
