# The compiler warnings of every Propwash target, for the directory that includes this file.
# PROPWASH_WARNINGS_AS_ERRORS (on in the presets, and so in `make` and CI) makes each warning
# stop the build; a plain build of any build type only reports them.
option(PROPWASH_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(PROPWASH_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# GCC 12 reports overlapping copies inside libstdc++'s own string concatenation
# ("k" + std::to_string(n)) once it inlines them at -O3: a false warning (GCC bugs 105329 and
# 105651), not a fault of ours. GCC 13 and Clang keep the check.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()
