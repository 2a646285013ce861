// Tells the leak sanitizer about system libraries that keep caches for the life of the process.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The graphics driver must stay loaded, or its memory would be blamed on nobody.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
