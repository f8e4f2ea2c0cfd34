#pragma once

#include "game/services/outside/Answer.h"

#include <map>

namespace velmora {

/// Remote values by key. They come from "remoteConfig.json" in the data folder, an object from key to value, laid
/// over the defaults; without that file the defaults are the answer.
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string>;

    struct Fetched {
        bool succeeded = true;
        Values values;
    };

    /// Only keys that have a default are fetched. Every value is text: JSON text, for an object or a list.
    static std::shared_ptr<const Answer<Fetched>> Fetch(Values defaults);
    static bool AsBool(std::string_view value);
};

} // namespace velmora
