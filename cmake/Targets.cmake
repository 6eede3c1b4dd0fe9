# The kinds of target that the project has. Each folder calls one of these functions and lists what it links.
# A target's sources are the .cpp files of its folder, and of every subfolder that has no CMakeLists.txt of its own.

function(_folder_sources folder result)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${folder}/*)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${entry} AND NOT EXISTS ${entry}/CMakeLists.txt)
            _folder_sources(${entry} below)
            list(APPEND sources ${below})
        endif()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds the nearest folders below this one that have a CMakeLists.txt. An argument names another folder to start from.
function(pennantry_subfolders)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    list(GET folder -1 folder)
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${folder}/*)
    foreach(entry IN LISTS entries)
        if(EXISTS ${entry}/CMakeLists.txt)
            add_subdirectory(${entry})
        elseif(IS_DIRECTORY ${entry})
            pennantry_subfolders(${entry})
        endif()
    endforeach()
endfunction()

# pennantry_library(name STATIC|SHARED [LINKS libraries that its headers need] [PRIVATE those that only it needs])
# A SHARED library stays loaded, is one copy in the process, and exports everything. The sanitizers' build makes
# only what some test needs.
function(pennantry_library name kind)
    cmake_parse_arguments(arg "" "" "LINKS;PRIVATE" ${ARGN})
    _folder_sources(${CMAKE_CURRENT_SOURCE_DIR} sources)
    add_library(${name} ${kind} ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE} fmt::fmt)
    if(kind STREQUAL SHARED)
        set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET default)
        target_compile_options(${name} PRIVATE -fno-semantic-interposition)
    elseif(PENNANTRY_SANITIZERS)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
endfunction()

# pennantry_module_folder(name OF module [LINKS ...]): one folder of a module or program. The folders of a module call
# each other and do not list each other. Tests reach them through the archive <module>Units, which gives a test only
# the units that it needs.
function(pennantry_module_folder name)
    cmake_parse_arguments(arg "" "OF" "LINKS" ${ARGN})
    pennantry_library(${name} OBJECT LINKS ${arg_LINKS})
    if(NOT TARGET ${arg_OF}Units)
        add_library(${arg_OF}Units STATIC)
    endif()
    target_sources(${arg_OF}Units PRIVATE $<TARGET_OBJECTS:${name}>)
    target_link_libraries(${arg_OF}Units PUBLIC ${arg_LINKS} fmt::fmt)
    set_property(GLOBAL APPEND PROPERTY ${arg_OF}Folders ${name})
endfunction()

# pennantry_module(name), after all of its folders: bin/<name>.so, which exports only its Run... entry.
function(pennantry_module name)
    get_property(folders GLOBAL PROPERTY ${name}Folders)
    add_library(${name} MODULE)
    target_link_libraries(${name} PRIVATE ${folders})
    target_link_options(${name} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map)
    # clang leaves the sanitizers' own symbols for the program to supply.
    if(NOT (PENNANTRY_SANITIZERS AND CMAKE_CXX_COMPILER_ID STREQUAL Clang))
        target_link_options(${name} PRIVATE LINKER:-z,defs)
    endif()
    set_target_properties(${name} PROPERTIES PREFIX "")
    add_dependencies(game ${name})
endfunction()

# pennantry_program(name [LINKS ...]): bin/<name>.
function(pennantry_program name)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    _folder_sources(${CMAKE_CURRENT_SOURCE_DIR} sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} fmt::fmt)
endfunction()

# pennantry_content(family [LINKS ...] [AFTER families whose output it reads]): the program tools/build-<family>, and the
# target content-<family>, which runs it whenever it or a source that it read has changed. AFTER ALL runs it last.
function(pennantry_content family)
    cmake_parse_arguments(arg "" "" "LINKS;AFTER" ${ARGN})
    pennantry_program(build-${family} LINKS ContentCommon ${arg_LINKS})
    set_target_properties(build-${family} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
    if(PENNANTRY_SANITIZERS)
        set_target_properties(build-${family} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    set_property(GLOBAL APPEND PROPERTY ContentFamilies ${family})
    set_property(GLOBAL PROPERTY ${family}After ${arg_AFTER})
endfunction()

# Makes the content targets, once every family has been declared.
function(pennantry_content_targets)
    get_property(families GLOBAL PROPERTY ContentFamilies)
    add_custom_target(content ALL)
    add_dependencies(game content)
    foreach(family IN LISTS families)
        get_property(earlier GLOBAL PROPERTY ${family}After)
        if(earlier STREQUAL ALL)
            set(earlier ${families})
            list(REMOVE_ITEM earlier ${family})
        endif()
        list(TRANSFORM earlier REPLACE ".+" "${PROJECT_BINARY_DIR}/stamps/\\0.stamp" OUTPUT_VARIABLE earlierStamps)
        set(stamp ${PROJECT_BINARY_DIR}/stamps/${family})
        add_custom_command(OUTPUT ${stamp}.stamp
            COMMAND build-${family} ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}
            DEPENDS build-${family} ${earlierStamps}
            DEPFILE ${stamp}.d
            COMMENT "Making the game's ${family}")
        add_custom_target(content-${family} DEPENDS ${stamp}.stamp)
        add_dependencies(content content-${family})
    endforeach()
endfunction()

# pennantry_test(name [LINKS ...] [NEEDS targets that it loads or starts] [LABEL label]): tests/<name>.
# The label "long" keeps the longest journeys out of the sanitizers' run.
function(pennantry_test name)
    cmake_parse_arguments(arg "" "LABEL" "LINKS;NEEDS" ${ARGN})
    pennantry_program(${name} LINKS ${arg_LINKS} TestSupport)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    # A test's own code spends its time being compiled, not run.
    target_compile_options(${name} PRIVATE -O0)
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    if(NOT arg_LABEL)
        set(arg_LABEL quick)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT 900)
endfunction()

# pennantry_benchmark(name [LINKS ...]): benchmarks/<name>. Built with the tests and run by hand.
function(pennantry_benchmark name)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    pennantry_program(${name} LINKS ${arg_LINKS} benchmark::benchmark)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
endfunction()
