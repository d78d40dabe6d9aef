# Installing the library: cmake --install build/release --prefix DIR lays out,
# in the GNU install directories,
#   lib/libQuorvat5.so.5.13.0 with its links libQuorvat5.so.5 and libQuorvat5.so,
#   include/Quorvat5.h (the public header, nothing else),
#   lib/pkgconfig/quorvat5.pc,
#   lib/cmake/Quorvat5/ (a package defining the imported target Quorvat5::Quorvat5),
#   share/java/quorvat5.jar (the binding's classes; its natives are in the library).
# The installed library is stripped; its debug information goes into a
# separate file that the library names through a GNU debug link, installed
# only on request under lib/debug/.build-id/ (the component Debug:
# cmake --install build/release --prefix DIR --component Debug).
# Included by the top-level CMakeLists.txt after the library's target.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The separate debug file is found by the library's build id.
target_link_options(Quorvat5 PRIVATE -Wl,--build-id=sha1)

install(TARGETS Quorvat5 EXPORT Quorvat5Targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/include/Quorvat5.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The install-time steps (cmake/QuorvatInstallSteps.cmake) get what they need
# from here; the prefix is the one of the install, which --prefix may change.
set(QV_INSTALL_STEP_SETTINGS
    "set(QV_LIBRARY \"$<TARGET_FILE:Quorvat5>\")
     set(QV_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
     set(QV_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
     set(QV_VERSION \"${PROJECT_VERSION}\")
     set(QV_OBJCOPY \"${CMAKE_OBJCOPY}\")
     set(QV_READELF \"${CMAKE_READELF}\")
     set(QV_WORK_DIR \"${CMAKE_CURRENT_BINARY_DIR}/install-work\")
     set(QV_PC_TEMPLATE \"${CMAKE_CURRENT_SOURCE_DIR}/cmake/quorvat5.pc.in\")
     include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/QuorvatInstallSteps.cmake\")")
# Runs after the library's install rule: replaces the installed copy by the
# stripped one.
install(CODE "${QV_INSTALL_STEP_SETTINGS}
              qv_install_stripped_library()
              qv_install_pkgconfig_file()")
install(CODE "${QV_INSTALL_STEP_SETTINGS}
              qv_install_debug_file()"
        COMPONENT Debug EXCLUDE_FROM_ALL)

set(QV_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvat5)
configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/Quorvat5Config.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/package/Quorvat5Config.cmake
                              INSTALL_DESTINATION ${QV_PACKAGE_DIR})
# 5.x hosts build against any 5.y with y >= x: the soname stays libQuorvat5.so.5.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/package/Quorvat5ConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(EXPORT Quorvat5Targets NAMESPACE Quorvat5:: DESTINATION ${QV_PACKAGE_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/Quorvat5Config.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/package/Quorvat5ConfigVersion.cmake
        DESTINATION ${QV_PACKAGE_DIR})

# The Java binding's jar: the classes of java/com/quorvat/ (its test program
# stays out).
if(QV_JAVAC)
  find_package(Java 17 COMPONENTS Development)
endif()
if(Java_Development_FOUND)
  include(UseJava)
  file(GLOB QV_JAVA_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/java/com/quorvat/*.java)
  add_jar(quorvat5_jar SOURCES ${QV_JAVA_SOURCES} OUTPUT_NAME quorvat5)
  install_jar(quorvat5_jar DESTINATION ${CMAKE_INSTALL_DATADIR}/java)
endif()

include(${CMAKE_CURRENT_SOURCE_DIR}/tests/install/InstallTests.cmake)
