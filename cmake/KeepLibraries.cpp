// Linked into every sanitized program. The graphics and sound drivers are unloaded before the leak check, and
// the caches that their globals held would then look lost. With the drivers kept, nothing has to be
// suppressed, and so no suppression can hide a leak of ours.

extern "C" int dlclose(void*) {
    return 0;
}
