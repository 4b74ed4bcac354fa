# How the floors, tools and tests are declared.

set(QUELLAN_COMMON_HEADERS
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <vector> <fmt/format.h> <engine/core/Clock.h> <engine/core/Log.h>
    <engine/scene/ComponentRegistry.h>)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(common INTERFACE fmt::fmt)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/Empty.cpp CONTENT "")

# A set of precompiled headers for other targets to reuse.
function(quellan_header_set name)
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/generated/Empty.cpp)
    target_link_libraries(${name} PUBLIC common)
    target_precompile_headers(${name} PRIVATE ${QUELLAN_COMMON_HEADERS} ${ARGN})
endfunction()

quellan_header_set(headers)
quellan_header_set(test_headers <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock GTest::gtest)
quellan_header_set(engine_headers)
target_compile_options(engine_headers PRIVATE ${QUELLAN_ENGINE_FLAGS})
target_link_libraries(engine_headers PRIVATE PkgConfig::EngineLibraries)

function(quellan_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} ${CMAKE_BINARY_DIR}/generated/Empty.cpp PARENT_SCOPE)
endfunction()

# One floor of the house: every source under FOLDERS, standing on the floor below. Floors are
# object libraries because components and systems register themselves, and a linker would leave an
# archive's unreferenced members out.
function(quellan_floor name)
    cmake_parse_arguments(arg "" "ON;HEADERS" "FOLDERS" ${ARGN})
    quellan_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${arg_ON})
    # Linking an object library brings its own objects only, so each floor passes on those below it.
    if(NOT arg_ON STREQUAL common)
        target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${arg_ON}>)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${arg_HEADERS})
endfunction()

# A program made of every source in the current folder and the libraries named after it.
function(quellan_tool name)
    quellan_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM headers)
endfunction()

# Makes the given generated files part of the game's assets.
function(quellan_assets name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(assets ${name})
endfunction()

function(quellan_add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH subdirectory)
        add_subdirectory(${subdirectory})
    endforeach()
endfunction()
