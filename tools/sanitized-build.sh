# Sourced by the sanitizer scripts: installs what the build needs and configures a tree of its
# own with the given sanitizers in every compile and link (RelWithDebInfo, so that reports
# name lines). Usage: configure_sanitized_build DIRECTORY SANITIZERS [EXTRA_COMPILE_FLAGS]
configure_sanitized_build()
{
    local directory=$1 sanitizers=$2 extra=${3:-}
    tools/install-dependencies.sh

    local flags="-fsanitize=$sanitizers -fno-omit-frame-pointer $extra"
    cmake -S . -B "$directory" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=$sanitizers" \
        -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=$sanitizers"
}
