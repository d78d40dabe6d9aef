# The fuzz targets of fuzz/, built two ways from the same sources:
#   - the fuzz preset (QV_FUZZ, clang): one libFuzzer binary fuzz_<Name> per
#     fuzz/<Name>.cpp, run by hand or by scripts/fuzz.sh (fuzz/README.md);
#   - the sanitize preset (QV_SANITIZE, tests on): every target compiled into
#     one replay program, its entry point renamed to QvFuzz_<Name>, and one
#     CTest test per target that runs every file of fuzz/corpus/<Name>/ once,
#     so that a target that stops building or a mended crash that comes back
#     fails CI.
file(GLOB QV_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
# The targets that open the demonstration files find them in this build's
# demo/ folder (the demo_database target writes it).
set(QV_FUZZ_DEMO_TARGETS CountryValidationFuzz)

if(QV_FUZZ)
  foreach(f ${QV_FUZZ_SOURCES})
    get_filename_component(fn ${f} NAME_WE)
    add_executable(fuzz_${fn} ${f} ${QV_TEST_ENVIRONMENT})
    target_link_libraries(fuzz_${fn} PRIVATE ${QV_AREAS})
    target_link_options(fuzz_${fn} PRIVATE -fsanitize=fuzzer)
    if(fn IN_LIST QV_FUZZ_DEMO_TARGETS)
      target_compile_definitions(fuzz_${fn} PRIVATE QV_FUZZ_DEMO_DIR="${CMAKE_CURRENT_BINARY_DIR}/demo")
      add_dependencies(fuzz_${fn} demo_database)
    endif()
  endforeach()
endif()

if(QV_SANITIZE AND QV_BUILD_TESTS)
  set(declarations "")
  set(entries "")
  foreach(f ${QV_FUZZ_SOURCES})
    get_filename_component(fn ${f} NAME_WE)
    set_source_files_properties(${f} PROPERTIES COMPILE_DEFINITIONS
                                "LLVMFuzzerTestOneInput=QvFuzz_${fn}")
    if(fn IN_LIST QV_FUZZ_DEMO_TARGETS)
      set_property(SOURCE ${f} APPEND PROPERTY COMPILE_DEFINITIONS
                   "QV_FUZZ_DEMO_DIR=\"${CMAKE_CURRENT_BINARY_DIR}/demo\"")
    endif()
    string(APPEND declarations
           "extern \"C\" int QvFuzz_${fn}(const std::uint8_t* data, std::size_t size);\n")
    string(APPEND entries "    {\"${fn}\", &QvFuzz_${fn}},\n")
  endforeach()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/generated/FuzzReplayTargets.cpp)
  set(content "// Generated from fuzz/*.cpp by fuzz/FuzzTargets.cmake.\n")
  string(APPEND content "#include \"fuzz/replay/FuzzReplayTargets.h\"\n\n" "${declarations}"
         "\nnamespace QV::FuzzReplay {\n\nconst Target kTargets[] = {\n" "${entries}" "};\n"
         "const std::size_t kTargetCount = sizeof(kTargets) / sizeof(kTargets[0]);\n\n"
         "}  // namespace QV::FuzzReplay\n")
  # Written only when it changes, so that a configure does not rebuild it.
  if(EXISTS ${table})
    file(READ ${table} old)
  endif()
  if(NOT "${old}" STREQUAL "${content}")
    file(WRITE ${table} "${content}")
  endif()

  add_executable(fuzz_replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/replay/FuzzReplay.cpp ${table}
                             ${QV_FUZZ_SOURCES} ${QV_TEST_ENVIRONMENT})
  target_include_directories(fuzz_replay PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(fuzz_replay PRIVATE ${QV_AREAS})
  add_dependencies(fuzz_replay demo_database)

  foreach(f ${QV_FUZZ_SOURCES})
    get_filename_component(fn ${f} NAME_WE)
    add_test(NAME FuzzReplay.${fn}
             COMMAND fuzz_replay ${fn} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${fn})
    # A replay is a few seconds at most; a hang is a finding.
    set_tests_properties(FuzzReplay.${fn} PROPERTIES TIMEOUT 120)
  endforeach()
endif()
