// Read by the allocator when the program starts; an allocator without such a setting ignores it.
// Huge pages for every mapping, its own books included: a battle's units lie all over the heap, and with
// small pages each walk over a thousand of them misses the TLB on almost every one.
extern "C" {
const char* malloc_conf = "thp:always,metadata_thp:always";
}
