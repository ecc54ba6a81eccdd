# The standard headers that nearly every file needs, compiled once for all targets.
file(WRITE "${PROJECT_BINARY_DIR}/Empty.cpp.in" "")
configure_file("${PROJECT_BINARY_DIR}/Empty.cpp.in" "${PROJECT_BINARY_DIR}/Empty.cpp" COPYONLY)
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/Empty.cpp")
target_link_libraries(precompiled PRIVATE fmt::fmt)
# A system update gives headers new dates; that alone must not spoil a cached copy.
target_compile_options(precompiled PRIVATE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/geometric.hpp>)

# A static library of every source file below `folder`, except a program's main.cpp.
function(twofold_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources "${PROJECT_BINARY_DIR}/Empty.cpp")
    endif()
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    set_property(GLOBAL APPEND PROPERTY TWOFOLD_LIBRARIES ${name})
endfunction()

# One folder of src/. Its include path holds a link to that folder alone, so a floor sees the headers of the floors
# it stands ON and no others: a wrong include fails the build.
function(twofold_floor name)
    cmake_parse_arguments(FLOOR "" "" "ON" ${ARGN})
    set(view "${PROJECT_BINARY_DIR}/floors/${name}")
    file(MAKE_DIRECTORY "${view}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${name}" "${view}/${name}" SYMBOLIC)
    twofold_library(${name} "${PROJECT_SOURCE_DIR}/src/${name}")
    target_include_directories(${name} PUBLIC "${view}")
    target_link_libraries(${name} PUBLIC ${FLOOR_ON})
endfunction()

# An executable. Our libraries are linked whole, because components register themselves and are otherwise named
# only by templates.
function(twofold_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    get_property(libraries GLOBAL PROPERTY TWOFOLD_LIBRARIES)
    foreach(library IN LISTS libraries)
        set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
endfunction()
