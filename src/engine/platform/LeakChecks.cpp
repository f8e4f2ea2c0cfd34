// Under the leak checker: Fontconfig loses a few bytes of its own while it parses the system's configuration, which
// no call of ours can free, and every program that shows text would fail for it.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
