/*
 * Gives each Handled object a numbered slot with a generation, the pair that a Handle compares to
 * learn whether its target still lives. The constructor takes a slot from the free list or grows
 * the table; retiring clears the slot, raises its generation and puts it back.
 */
#include "engine/core/Handle.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<detail::HandleSlot> slots{1};
    std::vector<uint32_t> free;
};

SlotTable& TheSlots() {
    // Never destroyed: static objects may release their slots at any point of the exit.
    static auto* table = new SlotTable;
    return *table;
}

constinit detail::HandleSlot unsetSlot;

} // namespace

constinit detail::HandleSlot* detail::handleSlots = &unsetSlot;

void detail::ThrowStaleHandle(const std::type_info& handleType, bool wasSet) {
    Fail("{} was used {}", TypeName(handleType), wasSet ? "after its target was destroyed" : "before it was set");
}

void detail::ThrowMissing(const std::source_location& where) {
    const std::string_view file = where.file_name();
    Fail("A required value is missing at {}:{}", file.substr(file.rfind('/') + 1), where.line());
}

Handled::Handled() {
    SlotTable& table = TheSlots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growing may have moved the slots, and handles read them through this pointer alone.
        detail::handleSlots = table.slots.data();
    }
    slot_ = table.free.back();
    table.free.pop_back();
    table.slots[slot_].target = this;
    generation_ = table.slots[slot_].generation;
}

Handled::~Handled() {
    RetireHandles();
}

void Handled::RetireHandles() {
    detail::HandleSlot& slot = detail::handleSlots[slot_];
    // Already retired, as when the destructor follows an earlier call. The slot may belong to a
    // newer object by now, which must not be cleared.
    if (slot.generation != generation_)
        return;
    slot = {nullptr, generation_ + 1};
    TheSlots().free.push_back(slot_);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string name = full ? full.get() : type.name();
    for (size_t end; (end = name.find("::")) != std::string::npos;) {
        // With nothing found, npos + 1 is 0, so "a::B<c::D>" loses "a::" first, then "c::" after
        // the bracket, leaving "B<D>".
        const size_t start = name.find_last_of("<,", end) + 1;
        name.erase(start, end + 2 - start);
    }
    return name;
}

} // namespace engine
