#pragma once

namespace engine {

// A type's identity without RTTI: the address of a per-type tag.
using TypeId = const void*;

template <class T>
TypeId typeIdOf() {
    static const char tag = 0;
    return &tag;
}

}  // namespace engine
