# The shared library exports only its interface (api/Quorvat5.map); this test
# reads the exports and the soname of the built library.
if(QV_BUILD_TESTS)
  add_test(NAME LibraryExports.OnlyTheInterface
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/check_library_exports.py
                   $<TARGET_FILE:Quorvat5> ${CMAKE_CURRENT_SOURCE_DIR}/include/Quorvat5.h)
endif()
