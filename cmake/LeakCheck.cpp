// Linked into every sanitized program, to make the leak check exact without a suppression that could hide a
// leak of ours.

/// The graphics and sound drivers would be unloaded before the check, and the caches that their globals held
/// would then look lost.
extern "C" int dlclose(void*) {
    return 0;
}

/// GCC 12's runtime guesses the size of a loaded library's thread-local block from its address, and now and
/// then crashes on a wrong guess. Those blocks count as roots without the guess too.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// SDL opens D-Bus in a real X11 window, to find an input method, and D-Bus keeps its globals until a
/// shutdown that SDL does not call. SDL's PulseAudio backend asks of each device that comes and goes, and
/// keeps the requests that libpulse hands back. No code of ours calls either library, so this hides nothing
/// of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libpulse.so\n";
}
