// Why a collaboration socket could not listen or connect.
#pragma once

enum class OBNetworkFailure {
    kNone,
    kAddressInUse,
    // The address to listen on is none of this computer's.
    kAddressNotLocal,
    // The port is one only the system may listen on.
    kPortReserved,
    kRefused,
    kHostNotFound,
    kUnreachable,
    // The host took no connection in the time allowed.
    kNoAnswer,
    kOther
};
