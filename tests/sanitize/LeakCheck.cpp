// Built into every program of the "sanitize" preset, so that the leak check reports our leaks alone.

#pragma GCC visibility push(default)
extern "C" {

// Mesa's driver holds memory in its globals, which would look lost once the driver is unloaded.
int dlclose(void*) { return 0; }

// Fontconfig links its patterns by offsets, which the check cannot follow, and D-Bus keeps a table for good.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

}  // extern "C"
#pragma GCC visibility pop
