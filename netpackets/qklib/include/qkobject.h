#pragma once

#include <cstdint>

#include "netpackets/qklib/include/qkarray.h"
#include "netpackets/qklib/include/qkstring.h"

namespace qk {

/// Base of every message and record. A class is a plain struct with one field list, which serves
/// encoding, decoding and dumping alike:
///
///     void fields(auto& wire) {
///         wire(m_Self, "m_Self");
///         wire.since(2);  // what follows travels from object version 2 on
///         wire(m_heroInfo, "m_heroInfo");
///     }
///
/// Fill one by name: `CAward{.m_Type = 2, .m_ItemID = 3001, .m_ItemCount = 1}`.
struct CCodeObject {
    /// Declared so that `CAward{2, 0}` does not compile, where it would put the 2 into the version.
    CCodeObject() = default;

    /// After decoding, the highest version block that both sides know. The encoder ignores it and
    /// always writes every block.
    int32_t __ver__ = 0;
};

}  // namespace qk
