/*
 * Stores an insertion-ordered dictionary as two parallel lists, in which a key and its value share
 * an index. Reading replaces the former content: both lists are read, their lengths are compared,
 * and the pairs are inserted in list order. The two classes differ only in the flag that their
 * ReadJson hands to ReadLists.
 */
#pragma once

#include "engine/core/Json.h"
#include "game/utility/Format.h"
#include "game/utility/OrderedMap.h"

#include <ranges>

namespace engine {
// Declarations are enough here, because the maps below hold these types through shared_ptr.
struct AudioClip;
struct Sprite;
} // namespace engine

namespace velmora {

/// A dictionary that assets store as two lists, {keys, values}. Surplus values are ignored; too few are an error.
template <class Key, class Value> class SerializeDictionaryBase : public OrderedMap<Key, Value> {
public:
    using OrderedMap<Key, Value>::OrderedMap;

    void ReadJson(const engine::JsonReader& in) { ReadLists(in, true); }

    void WriteJson(engine::JsonWriter out) const {
        const auto keys = std::views::keys(*this);
        const auto values = std::views::values(*this);
        out.SetObject();
        out.WriteMember("keys", std::vector<Key>(keys.begin(), keys.end()));
        out.WriteMember("values", std::vector<Value>(values.begin(), values.end()));
    }

protected:
    void ReadLists(const engine::JsonReader& in, bool allowSurplusValues) {
        this->clear();
        std::vector<Key> keys;
        std::vector<Value> values;
        in.ReadMember("keys", keys);
        in.ReadMember("values", values);
        // Must come before the loop, which indexes values by the position of the key. Two keys
        // with three values pass when surplus is allowed, and the third value is dropped; three
        // keys with two values are rejected either way.
        if (values.size() < keys.size() || (values.size() > keys.size() && !allowSurplusValues))
            in.Reject(Format("there are {0} keys and {1} values after deserialization. Make sure that both key and "
                             "value types are serializable.",
                             keys.size(), values.size()));
        // Reports a repeated key by its index, so Key itself need not be printable.
        for (size_t i = 0; i < keys.size(); ++i)
            if (!this->try_emplace(keys[i], std::move(values[i])).second)
                in.Reject(Format("key {0} repeats an earlier one", i));
    }
};

/// The same, but the two lists must be equally long.
template <class Key, class Value> class SerializableDictionary : public SerializeDictionaryBase<Key, Value> {
public:
    using SerializeDictionaryBase<Key, Value>::SerializeDictionaryBase;

    // Hides the base's ReadJson without overriding it, so a call through a reference to the base
    // still allows surplus values.
    void ReadJson(const engine::JsonReader& in) { this->ReadLists(in, false); }
};

using StringDictionary = SerializableDictionary<std::string, std::string>;
using KeySpriteMap = SerializeDictionaryBase<std::string, std::shared_ptr<engine::Sprite>>;
using KeyAudioClipMap = SerializeDictionaryBase<std::string, std::shared_ptr<engine::AudioClip>>;

} // namespace velmora
