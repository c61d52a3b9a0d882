// Linked into every program of a sanitizer build.

// The runtime records the dynamic TLS block of each library that is loaded later, such as the JPEG
// library under Qt's image plugin, to let the leak checker scan it. For a block that glibc took by
// malloc it guesses the bounds from the 16 bytes in front of it, if the block starts 16 bytes into
// a page: there lies the allocator's own chunk header, whose words it takes for a start and a
// size. The leak checker then scans a range that is not mapped, and crashes at exit. Without the
// record it sees the block as any other chunk of the heap.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
