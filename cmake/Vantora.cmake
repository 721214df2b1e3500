# Helpers that keep the layers apart: a core library links QtCore at most, a ui
# library may link Widgets. Every library's include root is the repository root,
# so headers are included as "catalogue/Records.h" or "guide/ui/MainWindow.h";
# a core library that includes a widget header fails to compile because it does
# not see the Widgets include directories.

set(VANTORA_SOURCE_ROOT ${PROJECT_SOURCE_DIR})

# vantora_core_library(<name> SOURCES ... [DEPENDS ...])
function(vantora_core_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${VANTORA_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
endfunction()

# vantora_ui_library(<name> SOURCES ... [DEPENDS ...])
function(vantora_ui_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${VANTORA_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPENDS})
endfunction()

# vantora_test(<name> SOURCES ... [LIBS ...] [UI] [UNPRIVILEGED])
# A core test runs under QCoreApplication, a UI test under QApplication on the
# offscreen platform. Each test case becomes its own CTest entry. An unprivileged
# test gives up root at its start, so that read-only files stay read-only; it
# must not read files of the source tree, which a clone under /root hides.
function(vantora_test name)
    if(NOT VANTORA_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "UI;UNPRIVILEGED" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_UI)
        target_link_libraries(${name} PRIVATE vantora_testing_ui_main ${ARG_LIBS})
    else()
        target_link_libraries(${name} PRIVATE vantora_testing_main ${ARG_LIBS})
    endif()
    # The test entries themselves set the offscreen platform and keep the user's
    # settings out of reach; only the wish to run unprivileged comes from here.
    # Every test runs between the two looks at the machine's printers
    # (testing/CMakeLists.txt).
    set(properties FIXTURES_REQUIRED machine_printers)
    if(ARG_UNPRIVILEGED)
        list(APPEND properties ENVIRONMENT VANTORA_TEST_UNPRIVILEGED=1)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ${properties}
        DISCOVERY_TIMEOUT 30)
endfunction()
