// Defaults for the sanitizer runtimes, linked into every program so that a test behaves the same run by hand.

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

// Software GL allocates for every draw call, which the default quarantine and stack depth make slow. Following dynamic
// thread-local blocks misreads this glibc's and now and then crashes the leak check.
const char* __asan_default_options() { return "quarantine_size_mb=64:malloc_context_size=16:intercept_tls_get_addr=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __lsan_default_suppressions() {
    return "leak:libEGL\n"
           "leak:_dri.so\n"
           "leak:libfontconfig\n"
           // The desktop toolkit and its web view keep their caches until the process ends.
           "leak:libglib-2.0\n"
           "leak:libgobject-2.0\n"
           "leak:libgio-2.0\n"
           "leak:libgtk-3\n"
           "leak:libgdk-3\n"
           "leak:libwebkit2gtk\n"
           "leak:libjavascriptcoregtk\n"
           "leak:libpango\n"
           "leak:libcairo\n"
           "leak:libdbus-1\n";
}

// These libraries are not built with the race detector, so it cannot see their own locks: the software GL driver's
// threads, the thread with which the text layout library starts the font configuration, and the HTTP server's pool.
const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\n"
           "race:libcpp-httplib.so\n"
           "race:libfontconfig.so\n"
           "race:libpango\n"
           "race:libglib-2.0.so\n";
}
}
// NOLINTEND(bugprone-reserved-identifier)
