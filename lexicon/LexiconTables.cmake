# The lexicon's tables are generated at build time by
# tools/lexicon/gen_lexicon.py from iso-codes, the authored lists of
# tools/lexicon/ and the extracts of tools/lexicon/sources/ (the place names
# of keyword tables 4 and 5 among them). Keys are
# normalised by the host tool lexicon_keys, which runs the lookups' own
# normalisation (lexicon/LexiconKey.cpp over base and text); the perfect
# hashes come from tools/gen_word_tables.py.
add_executable(lexicon_keys ${CMAKE_CURRENT_SOURCE_DIR}/tools/lexicon/LexiconKeys.cpp
                            ${CMAKE_CURRENT_SOURCE_DIR}/lexicon/LexiconKey.cpp)
target_link_libraries(lexicon_keys PRIVATE qv_text qv_base)

set(QV_LEXICON_OUT ${CMAKE_CURRENT_BINARY_DIR}/generated/lexicon)
set(QV_LEXICON_SOURCES ${QV_LEXICON_OUT}/LexiconCountryData.cpp ${QV_LEXICON_OUT}/LexiconWordData.cpp
    ${QV_LEXICON_OUT}/LexiconEntryData.cpp
    ${QV_LEXICON_OUT}/LexiconKeywordData.cpp ${QV_LEXICON_OUT}/LexiconKeyword4Data.cpp
    ${QV_LEXICON_OUT}/LexiconKeyword4Checks.cpp ${QV_LEXICON_OUT}/LexiconKeyword5Data.cpp
    ${QV_LEXICON_OUT}/LexiconKeyword5Checks.cpp ${QV_LEXICON_OUT}/LexiconCountryNames.cpp)
file(GLOB QV_LEXICON_LISTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/lexicon/*.tsv
     ${CMAKE_CURRENT_SOURCE_DIR}/tools/lexicon/sources/*.tsv)
file(GLOB QV_LEXICON_CATALOGS /usr/share/locale/*/LC_MESSAGES/iso_3166-1.mo
     /usr/share/locale/*/LC_MESSAGES/iso_3166-3.mo)
add_custom_command(
  OUTPUT ${QV_LEXICON_SOURCES} ${QV_LEXICON_OUT}/LexiconNotice.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_LEXICON_OUT}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/lexicon/gen_lexicon.py
          --root ${CMAKE_CURRENT_SOURCE_DIR} --tool $<TARGET_FILE:lexicon_keys>
          --outdir ${QV_LEXICON_OUT}
  DEPENDS lexicon_keys ${CMAKE_CURRENT_SOURCE_DIR}/tools/lexicon/gen_lexicon.py
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_word_tables.py
          ${CMAKE_CURRENT_SOURCE_DIR}/base/HashPearsonTables.h
          ${CMAKE_CURRENT_SOURCE_DIR}/text/constants/CountryIndex.h
          ${CMAKE_CURRENT_SOURCE_DIR}/text/constants/CountryVehicleCodes.cpp
          ${QV_LEXICON_LISTS} ${QV_LEXICON_CATALOGS}
          /usr/share/iso-codes/json/iso_3166-1.json /usr/share/iso-codes/json/iso_3166-2.json
          /usr/share/iso-codes/json/iso_3166-3.json
  COMMENT "Generating the lexicon tables"
  VERBATIM)
target_sources(qv_${name} PRIVATE ${QV_LEXICON_SOURCES})
