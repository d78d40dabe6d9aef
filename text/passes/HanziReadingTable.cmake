# HanziReadingTable and CantoneseReadingTable (text/passes/HanziReadingTable.h)
# are generated at build time by tools/gen_hanzi_readings.py from the kMandarin
# and kCantonese readings of the Unihan database (Debian unicode-data). The
# generator checks the readings the engine relies on and fails the build when
# one does not hold. Rebuilt when the installed Unihan data changes.
file(GLOB QV_UNIHAN_READING_FILES /usr/share/unicode/Unihan*)
set(QV_HANZI_READING_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/text/passes/HanziReadingTableData.cpp)
add_custom_command(
  OUTPUT ${QV_HANZI_READING_SOURCE}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_hanzi_readings.py
          --output ${QV_HANZI_READING_SOURCE}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_hanzi_readings.py
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_hanja_readings.py ${QV_UNIHAN_READING_FILES}
  COMMENT "Generating the Hanzi reading tables"
  VERBATIM)
target_sources(qv_text PRIVATE ${QV_HANZI_READING_SOURCE})
