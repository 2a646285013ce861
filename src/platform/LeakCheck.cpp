// Tells the leak sanitizer about system libraries that keep caches for the life of the process.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libdbus\n";
}

// The sanitizer guesses the size of the graphics driver's thread storage from its address, and now and then crashes on
// a wrong guess. Without the guess it still scans that storage, as memory of the dynamic linker.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The graphics driver must stay loaded, or its memory would be blamed on nobody.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
