/*
 * Maps anonymous memory that a process shares with the children it forks afterwards, and throws if
 * the system refuses it.
 */
#include "drive/SharedMemory.h"

#include "engine/core/Log.h"

#include <cstring>
#include <sys/mman.h>

namespace velmora {

void* MapShared(size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        Fail("Could not share memory: {}", std::strerror(errno));
    return memory;
}

void UnmapShared(void* memory, size_t bytes) {
    munmap(memory, bytes);
}

} // namespace velmora
