# Keys, tokens and addresses of a build. Each is a cache variable (-DQUELLAN_SAVE_KEY=...) and a
# string constant of the same name in "Settings.h".

set(settings_header "#pragma once\n")

macro(quellan_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    string(APPEND settings_header "inline constexpr const char* ${name} = R\"setting(${${name}})setting\";\n")
endmacro()

quellan_setting(QUELLAN_VERSION "${PROJECT_VERSION}" "The version that the game reports")
quellan_setting(QUELLAN_SAVE_KEY "violetteardropwithagoldentuftyum" "The 32 letters that encipher the saves")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/Settings.h CONTENT "${settings_header}" @ONLY)
