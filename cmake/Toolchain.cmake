set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(QUELLAN_ENGINE_FLAGS "" CACHE STRING "Extra compiler flags for the engine alone")

# The economy depends on single-precision rounding: no fused multiply-add, and never fast-math.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -pthread -pipe)
# Designated initialisers leave fields out, and loops copy small vectors, on purpose. The rest are false
# alarms that GCC 12 raises inside the standard library when it optimises.
add_compile_options(-Wno-missing-field-initializers -Wno-range-loop-construct -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-pthread)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it cache precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
