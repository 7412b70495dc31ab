set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initialisers leave out members that have no default on purpose.
add_compile_options(-Wno-missing-field-initializers)
# A fused multiply-add rounds differently, and a few floats do reach the simulation.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these falsely inside std::string and std::optional (bugs 105329 and 80635).
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-psabi)
    # A batch includes its sources, which GCC then takes for headers.
    add_compile_options(-Wno-subobject-linkage)
endif()

if(VELLORA_SANITIZE)
    add_compile_options(-fsanitize=${VELLORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Clang 14 cannot assemble this check for a coroutine.
        add_compile_options(-fno-sanitize=function)
    endif()
    add_link_options(-fsanitize=${VELLORA_SANITIZE})
endif()

if(VELLORA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# mold may begin the range that the loader protects after relocation a few bytes before its segment, in a page that
# nothing maps, when a thread-local variable without a value comes first; the program then fails to start. Segments
# that each begin on a page of their own keep that range inside them.
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()
