// Built into every program of the "sanitize" preset, so that the leak check reports our leaks alone.

#pragma GCC visibility push(default)
extern "C" {

// Mesa's driver holds memory in its globals, which would look lost once the driver is unloaded.
int dlclose(void*) { return 0; }

// Fontconfig links its patterns by offsets, which the check cannot follow, and D-Bus keeps a table for good.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// The check follows each thread's dynamic storage by guessing where it starts, and when the block that the
// GL driver's compiler library takes happens to sit 16 bytes past a page, the guess sends it into nowhere
// and it dies. Without the guess that storage is still found, through the heap block that holds it.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

}  // extern "C"
#pragma GCC visibility pop
