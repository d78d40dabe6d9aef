# Tests of the installed tree (release build only: the sanitizer builds'
# library needs its runtime in the host, and a JVM cannot load it). The first
# test installs into a scratch prefix of the build tree, the last removes it;
# the others build hosts against the installed files only and run them.
if(QV_BUILD_TESTS AND NOT QV_SANITIZE AND NOT QV_TSAN AND NOT QV_FUZZ)
  set(QV_TEST_PREFIX ${CMAKE_CURRENT_BINARY_DIR}/install-test/prefix)
  set(QV_TEST_WORK ${CMAKE_CURRENT_BINARY_DIR}/install-test/work)
  set(QV_TEST_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/install)
  if(TARGET quorvat5_jar)
    set(QV_WITH_JAVA 1)
  else()
    set(QV_WITH_JAVA 0)
  endif()
  # What every script reads (tests/install/common.sh).
  set(QV_TEST_ENV QV_WITH_JAVA=${QV_WITH_JAVA} QV_PREFIX=${QV_TEST_PREFIX} QV_LIBDIR=${CMAKE_INSTALL_LIBDIR}
                  QV_INCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR} QV_DATADIR=${CMAKE_INSTALL_DATADIR}
                  QV_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR} QV_BUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}
                  QV_WORK=${QV_TEST_WORK}
                  CC=${CMAKE_C_COMPILER} PYTHON=${Python3_EXECUTABLE}
                  CMAKE=${CMAKE_COMMAND})

  add_test(NAME Install.IntoAScratchPrefix
           COMMAND ${CMAKE_COMMAND} -E env ${QV_TEST_ENV}
                   bash ${QV_TEST_SCRIPTS}/install_into_prefix.sh ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(Install.IntoAScratchPrefix PROPERTIES FIXTURES_SETUP QvInstalled)

  add_test(NAME Install.Cleanup
           COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_CURRENT_BINARY_DIR}/install-test)
  set_tests_properties(Install.Cleanup PROPERTIES FIXTURES_CLEANUP QvInstalled)

  set(QV_INSTALL_TESTS
      TreeHoldsExactlyThePackage check_tree.py
      LibraryExportsOnlyTheInterface check_exports.sh
      SampleThroughPkgConfig sample_pkgconfig.sh
      SampleThroughFindPackage sample_find_package.sh
      PackageVersionCompatibility package_version.sh
      ReadmeExamplesWork readme_examples.sh
      CommentExamplesWork comment_examples.sh)
  if(QV_WITH_JAVA)
    list(APPEND QV_INSTALL_TESTS JavaBindingThroughTheJar java_binding.sh)
  endif()
  # The split-off debug file exists only in a tree built with debug
  # information (release; not the dev preset, which has none).
  string(TOUPPER "${CMAKE_BUILD_TYPE}" qv_build_type)
  if(" ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${qv_build_type}} " MATCHES " -g[0-9]* ")
    list(APPEND QV_INSTALL_TESTS DebugInformationIsSplitOff check_debug_split.py)
  endif()
  while(QV_INSTALL_TESTS)
    list(POP_FRONT QV_INSTALL_TESTS name script)
    if(script MATCHES "[.]py$")
      set(runner ${Python3_EXECUTABLE})
    else()
      set(runner bash)
    endif()
    add_test(NAME Install.${name}
             COMMAND ${CMAKE_COMMAND} -E env ${QV_TEST_ENV} ${runner} ${QV_TEST_SCRIPTS}/${script})
    set_tests_properties(Install.${name} PROPERTIES FIXTURES_REQUIRED QvInstalled)
  endwhile()
endif()
