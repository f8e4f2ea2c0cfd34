// Read by the allocator when the program starts; an allocator without such a setting ignores it.
// Huge pages for every mapping, its own books included: a battle's units lie all over the heap, and with
// small pages each walk over a thousand of them misses the TLB on almost every one.
// One arena for all threads: the cores that sort out a frame's triangles take a little memory each, and an
// arena of their own would give each its own huge pages, some 4 MB a core that they hardly use.
extern "C" {
const char* malloc_conf = "thp:always,metadata_thp:always,narenas:1";
}
