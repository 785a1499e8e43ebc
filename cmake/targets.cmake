# Small functions with which the folders declare their targets.

find_package(PkgConfig REQUIRED)

# Every .cpp file below the given folders; a new file joins the build without a list to edit.
function(qorvex_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(TRANSFORM sources REPLACE "/\\./" "/")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Links installed libraries by their pkg-config names.
function(qorvex_link_packages target scope)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${package} name)
        if(NOT TARGET PkgConfig::${name})
            pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} ${scope} PkgConfig::${name})
    endforeach()
endfunction()

# Precompiles the standard headers, and any others given. Ours stay out, so that no edit rebuilds all.
function(qorvex_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
        <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> ${ARGN})
    # clang writes the checkout's path into its precompiled header; ccache hashes this file in its place.
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${target} ${ARGN}")
endfunction()
