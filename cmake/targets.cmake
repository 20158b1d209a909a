# How a folder declares its library and its tests. A folder's sources are all the files below it, down to
# the sub-folders that have a CMakeLists.txt of their own.

# What every target is compiled with. The flags must be the same everywhere to share the precompiled header.
add_library(compile_settings INTERFACE)
target_include_directories(compile_settings INTERFACE
    ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated ${PROJECT_SOURCE_DIR})
target_link_libraries(compile_settings INTERFACE Qt6::Widgets)
add_compile_options(-fPIC)

add_library(test_settings INTERFACE)
target_include_directories(test_settings INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(test_settings INTERFACE DUNMARROW_TESTS)
target_link_libraries(test_settings INTERFACE compile_settings GTest::gmock Qt6::Test)

# The precompiled header, once as it is and once with the test framework.
file(CONFIGURE OUTPUT generated/empty.cpp CONTENT "")
foreach(settings compile_settings test_settings)
    add_library(${settings}_header OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
    target_link_libraries(${settings}_header PRIVATE ${settings})
    target_precompile_headers(${settings}_header PRIVATE <cmake/precompiled.h>)
    set_target_properties(${settings}_header PROPERTIES AUTOMOC OFF)
endforeach()

# Adds every folder below the given ones that has a CMakeLists.txt.
function(dunmarrow_add_folders)
    foreach(root ${ARGN})
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
        foreach(list ${lists})
            get_filename_component(folder ${list} DIRECTORY)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

function(_dunmarrow_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.h)
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/CMakeLists.txt)
    foreach(list ${lists})
        get_filename_component(own_folder ${list} DIRECTORY)
        if(own_folder)
            list(FILTER sources EXCLUDE REGEX "^${own_folder}/")
        endif()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(_dunmarrow_use target settings)
    target_link_libraries(${target} PUBLIC ${settings} ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${settings}_header)
endfunction()

# dunmarrow_library(posting session): the folder's files but for ui/, and the libraries that they use.
function(dunmarrow_library name)
    _dunmarrow_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    list(FILTER sources EXCLUDE REGEX "^ui/")
    add_library(${name} STATIC ${sources})
    _dunmarrow_use(${name} compile_settings ${ARGN})
endfunction()

# dunmarrow_ui_library(posting_ui posting framework): the files of the folder's ui/.
function(dunmarrow_ui_library name)
    _dunmarrow_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/ui)
    add_library(${name} STATIC ${sources})
    _dunmarrow_use(${name} compile_settings ${ARGN})
endfunction()

# dunmarrow_program(dunmarrow shell_ui): a program of the folder's files.
function(dunmarrow_program name)
    _dunmarrow_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    _dunmarrow_use(${name} compile_settings ${ARGN})
endfunction()

# dunmarrow_test_library(test_support db): what test programs share.
function(dunmarrow_test_library name)
    _dunmarrow_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} STATIC ${sources})
    _dunmarrow_use(${name} test_settings ${ARGN})
endfunction()

# How many processes CTest runs each test program in, each with its own share of the tests and its own server, so
# that one folder's tests finish in a few seconds.
set(DUNMARROW_TEST_SHARDS 6 CACHE STRING "Processes that share each test program's tests under CTest")

# dunmarrow_tests(posting_tests posting_ui): a test program of the folder's files, run by CTest in shards.
# A program whose tests take long as a whole asks for more of them: dunmarrow_tests(NAME SHARDS 12 deps...).
function(dunmarrow_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "")
    set(shards ${DUNMARROW_TEST_SHARDS})
    if(arg_SHARDS)
        set(shards ${arg_SHARDS})
    endif()
    _dunmarrow_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    _dunmarrow_use(${name} test_settings test_main ${arg_UNPARSED_ARGUMENTS})
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}/${shard} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        set_tests_properties(${name}/${shard} PROPERTIES TIMEOUT 900
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

# dunmarrow_embed(db schema/*.sql): builds the matching files into the target, as ":/schema/...".
function(dunmarrow_embed target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    qt_add_resources(${target} ${target}_files PREFIX / FILES ${files})
endfunction()

# dunmarrow_programs_by_file(tour_ _ui test_settings tour_fixture): a program for each NAME.cpp of the folder. It is
# linked with the library NAME plus the suffix, and with those that a line "// Links: one another" in it names.
function(dunmarrow_programs_by_file prefix suffix settings)
    file(GLOB files CONFIGURE_DEPENDS *.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    foreach(file ${files})
        get_filename_component(name ${file} NAME_WE)
        file(STRINGS ${file} libraries REGEX "^// Links: ")
        string(REPLACE "// Links: " "" libraries "${libraries}")
        separate_arguments(libraries)
        add_executable(${prefix}${name} ${file})
        _dunmarrow_use(${prefix}${name} ${settings} ${ARGN} ${libraries} $<TARGET_NAME_IF_EXISTS:${name}${suffix}>)
    endforeach()
endfunction()
