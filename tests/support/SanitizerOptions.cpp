// Defaults for the sanitizer runtimes, linked into every program so that a test behaves the same run by hand.

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __lsan_default_suppressions() {
    return "leak:libEGL\n"
           "leak:_dri.so\n"
           "leak:libfontconfig\n";
}
}
// NOLINTEND(bugprone-reserved-identifier)
