# How everything is compiled and linked, and where it lands.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/tools/compile)

# Modules must really unload, so that every load starts from fresh statics. Hidden visibility alone does not do
# it: g++ would still mark template statics as unique, and the loader never drops a library that has one.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
# g++ 12 raises these inside the standard library's own inlined code.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-stringop-overflow;-Wno-maybe-uninitialized>")
# The same seed gives the same game and the same sources the same data, with or without fused multiply-add.
add_compile_options(-ffp-contract=off -ffunction-sections -fdata-sections -g1)
add_link_options(-fuse-ld=mold LINKER:--gc-sections)

if(PENNANTRY_SANITIZERS)
    add_compile_options(-O1 -fsanitize=${PENNANTRY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${PENNANTRY_SANITIZERS})
elseif(PENNANTRY_OPTIMISE)
    add_compile_options(-O2)
endif()

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# The game finds its data beside its programs' folder.
if(NOT PENNANTRY_CONTENT)
    file(MAKE_DIRECTORY ${PROJECT_SOURCE_DIR}/build/data)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/build/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)
endif()
