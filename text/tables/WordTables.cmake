# The perfect-hash word tables whose data is generated at build time by
# tools/gen_word_tables.py: the unsplit words (tools/unsplit_words.txt), the
# region names (ISO 3166-2 of the iso-codes package) and the country words
# (the names of ISO 3166-1 of iso-codes with their translations, and
# tools/lexicon/country_words.tsv). The entity-name data is
# small and committed (text/tables/EntityNameTableData.h); a test checks it against
# the generator and the sgml-data package.
set(QV_WORD_TABLE_GENERATOR ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_word_tables.py)
set(QV_WORD_TABLE_DEPENDS ${QV_WORD_TABLE_GENERATOR}
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_latin_base_letters.py
    ${CMAKE_CURRENT_SOURCE_DIR}/base/HashPearsonTables.h)
foreach(table unsplit regions countries)
  if(table STREQUAL "unsplit")
    set(out UnsplitWordTableData.cpp)
    set(extra ${CMAKE_CURRENT_SOURCE_DIR}/tools/unsplit_words.txt)
  elseif(table STREQUAL "regions")
    # The names, the alpha-3 codes of their countries and the translations.
    file(GLOB catalogs /usr/share/locale/*/LC_MESSAGES/iso_3166-2.mo)
    set(out RegionNameTableData.cpp)
    set(extra /usr/share/iso-codes/json/iso_3166-2.json
        /usr/share/iso-codes/json/iso_3166-1.json ${catalogs}
        ${CMAKE_CURRENT_SOURCE_DIR}/tools/lexicon/region_names.tsv)
  else()
    # The names, their translations and the CountryIndex order of the codes.
    file(GLOB catalogs /usr/share/locale/*/LC_MESSAGES/iso_3166-1.mo)
    set(out CountryWordTableData.cpp)
    set(extra /usr/share/iso-codes/json/iso_3166-1.json ${catalogs}
        ${CMAKE_CURRENT_SOURCE_DIR}/text/constants/CountryIndex.h
        ${CMAKE_CURRENT_SOURCE_DIR}/tools/lexicon/country_words.tsv
        ${CMAKE_CURRENT_SOURCE_DIR}/tools/lexicon/sources/country-languages.tsv)
  endif()
  add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/text/tables/${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated/text/tables
    COMMAND ${Python3_EXECUTABLE} ${QV_WORD_TABLE_GENERATOR} ${table}
            --root ${CMAKE_CURRENT_SOURCE_DIR}
            --output ${CMAKE_CURRENT_BINARY_DIR}/generated/text/tables/${out}
    DEPENDS ${QV_WORD_TABLE_DEPENDS} ${extra}
    COMMENT "Generating ${out}"
    VERBATIM)
  target_sources(qv_${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated/text/tables/${out})
endforeach()

if(QV_BUILD_TESTS)
  add_test(NAME EntityNameTableData.IsCurrent
           COMMAND ${Python3_EXECUTABLE} ${QV_WORD_TABLE_GENERATOR} entities --check
                   --root ${CMAKE_CURRENT_SOURCE_DIR}
                   --output ${CMAKE_CURRENT_SOURCE_DIR}/text/tables/EntityNameTableData.h)
  add_test(NAME LatinBaseLetterData.IsCurrent
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_latin_base_letters.py
                   --check --output ${CMAKE_CURRENT_SOURCE_DIR}/text/passes/LatinBaseLetterData.h)
endif()
