#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// The base of the configuration assets. Each is read on first use from the resource named after its type and lives
/// for the whole run; changes stay in memory. A missing asset gives the defaults, with a warning.
template <class T> struct ScriptableSingleton {
    static T& Instance();
    /// Reads the asset again, leaving the instance as it is.
    static T Load();
    static std::string FileName() { return TypeName(typeid(T)); }
};

} // namespace velmora
