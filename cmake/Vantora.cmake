# Helpers that keep the layers apart, enforced by the build:
#
# - A core library links QtCore at most; a ui library may link Widgets.
# - Each library has an include folder of its own in the build tree that holds
#   only its own folder of the source tree, so headers are still included as
#   "catalogue/Records.h" or "guide/ui/MainWindow.h", but only from libraries
#   that link it: a header of a library that is not linked is not found.
# - A core library that includes a Qt Gui, Widgets or Print Support header
#   fails to compile (cmake/core-guard stands before Qt's own headers).
# - Libraries link PUBLIC only what their headers expose (DEPENDS) and PRIVATE
#   what only their sources use (PRIVATE_DEPENDS).
# - vantora_check_layers() fails the configuration when a core library's link
#   closure holds Qt Gui, Widgets, Print Support or a window library.

set(VANTORA_SOURCE_ROOT ${PROJECT_SOURCE_DIR})
set(VANTORA_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
set(VANTORA_CORE_GUARD ${CMAKE_CURRENT_LIST_DIR}/core-guard)

# The include folder of a library: <build>/include/<name>/<folder> stands for
# the source folder the library is defined in.
function(vantora_own_include_folder name)
    file(RELATIVE_PATH folder ${VANTORA_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder STREQUAL "")
        get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    endif()
    set(root ${VANTORA_INCLUDE_ROOT}/${name})
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} RESULT failed SYMBOLIC)
        if(failed)
            # Without symbolic links the whole source tree is the include folder.
            message(WARNING "${name}: no include folder of its own (${failed}); using the source root")
            set(root ${VANTORA_SOURCE_ROOT})
        endif()
    endif()
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()

# vantora_core_library(<name> SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...])
function(vantora_core_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    vantora_own_include_folder(${name})
    target_include_directories(${name} BEFORE PRIVATE ${VANTORA_CORE_GUARD})
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
    if(ARG_PRIVATE_DEPENDS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPENDS})
    endif()
    set_property(GLOBAL APPEND PROPERTY VANTORA_CORE_LIBRARIES ${name})
endfunction()

# vantora_ui_library(<name> SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...] [QT ...])
# QT names the Qt modules beyond Widgets the library uses (e.g. PrintSupport).
function(vantora_ui_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS;QT" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    vantora_own_include_folder(${name})
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPENDS})
    if(ARG_PRIVATE_DEPENDS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPENDS})
    endif()
    foreach(module IN LISTS ARG_QT)
        target_link_libraries(${name} PRIVATE Qt6::${module})
    endforeach()
endfunction()

# Every target a target links, directly or through others.
function(vantora_link_closure target out)
    set(seen "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(NOT TARGET ${current} OR current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(libraries ${current} LINK_LIBRARIES)
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        foreach(library IN LISTS libraries interface)
            if(library MATCHES "^\\$<LINK_ONLY:(.*)>$")
                set(library ${CMAKE_MATCH_1})
            endif()
            if(library AND NOT library MATCHES "NOTFOUND$" AND NOT library MATCHES "^\\$<")
                list(APPEND pending ${library})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when a core library links, directly or through
# another library, Qt Gui, Widgets or Print Support or a library of windows.
function(vantora_check_layers)
    get_property(cores GLOBAL PROPERTY VANTORA_CORE_LIBRARIES)
    set(forbidden "^(Qt6::Gui|Qt6::Widgets|Qt6::PrintSupport|vantora_.*_ui|vantora_app|vantora_printing_qt)$")
    foreach(core IN LISTS cores)
        vantora_link_closure(${core} closure)
        foreach(library IN LISTS closure)
            if(library MATCHES "${forbidden}")
                message(FATAL_ERROR "The core library ${core} must not link ${library}: "
                                    "core libraries use QtCore at most and no window library.")
            endif()
        endforeach()
    endforeach()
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
    # A test may include the fixtures of the folders it tests.
    target_include_directories(${name} PRIVATE ${VANTORA_SOURCE_ROOT})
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

# Tests of the layer rules themselves: a fixture project whose core library
# links a window library must fail to configure, one whose core library
# includes a widget header must fail to build.
function(vantora_layer_tests)
    if(NOT VANTORA_BUILD_TESTS)
        return()
    endif()
    set(fixtures ${VANTORA_SOURCE_ROOT}/cmake/tests)
    add_test(NAME BuildLayers.CoreLibraryLinkingAWindowLibraryIsRejected
             COMMAND ${CMAKE_COMMAND} -DFIXTURE=${fixtures}/links-window -DWORK=${CMAKE_BINARY_DIR}/layer-links
                     -DCMAKE_DIR=${VANTORA_SOURCE_ROOT}/cmake "-DEXPECT=The core library core_lib must not link"
                     -P ${fixtures}/check.cmake)
    add_test(NAME BuildLayers.CoreLibraryIncludingAWidgetHeaderDoesNotCompile
             COMMAND ${CMAKE_COMMAND} -DFIXTURE=${fixtures}/includes-widget -DWORK=${CMAKE_BINARY_DIR}/layer-includes
                     -DCMAKE_DIR=${VANTORA_SOURCE_ROOT}/cmake -DBUILD=ON
                     "-DEXPECT=A core library must not include QtWidgets headers" -P ${fixtures}/check.cmake)
endfunction()
