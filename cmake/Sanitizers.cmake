# The sanitizer build (PROPWASH_SANITIZE, on in the asan preset and so in `make asan-test` and CI):
# AddressSanitizer and UndefinedBehaviorSanitizer, every report fatal.
#
# GCC's -fsanitize=undefined leaves out float-cast-overflow: a double too large for the integer
# it is cast to (a coin reward of 1e10 read as an int, a frame count of 1e300) is undefined and
# on x86 quietly becomes INT_MIN. It is added here. float-divide-by-zero stays out: a float
# division by zero is defined (IEEE 754 infinity) and the maths library's vectors rely on it.
option(PROPWASH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(PROPWASH_SANITIZE)
    set(PROPWASH_SANITIZERS address,undefined,float-cast-overflow)
    add_compile_options(-fsanitize=${PROPWASH_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PROPWASH_SANITIZERS})
endif()
