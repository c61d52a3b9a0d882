# The German hyphenation dictionaries made from texlive-lang-german's patterns. They lie in the
# build tree where an installation puts them, so that the program finds them beside it either way.
set(QUARTELLO_DOWNLOADS ${PROJECT_BINARY_DIR}/downloads CACHE PATH
    "Where packages fetched for the build are kept, so that a rebuild does not fetch them again")
set(hyphenation_folder ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/quartello/hyphen)
set(hyphenation_files)
foreach(name hyph_de_1996 hyph_de_exptl)
    list(APPEND hyphenation_files ${hyphenation_folder}/${name}.dic ${hyphenation_folder}/${name}.LICENSE)
endforeach()
add_custom_command(OUTPUT ${hyphenation_files}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/hyphenation-patterns ${QUARTELLO_DOWNLOADS} ${hyphenation_folder}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/hyphenation-patterns
    COMMENT "Making the German hyphenation dictionaries" VERBATIM)
add_custom_target(quartello_hyphenation ALL DEPENDS ${hyphenation_files})
# The standard reformed patterns are made only to be measured against (bench/Hyphenation.cpp).
install(FILES ${hyphenation_folder}/hyph_de_exptl.dic ${hyphenation_folder}/hyph_de_exptl.LICENSE
    DESTINATION ${CMAKE_INSTALL_DATADIR}/quartello/hyphen)
