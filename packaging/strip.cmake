# Run by CPack on the staged files, after its own strip and before packing
# (CPACK_PRE_BUILD_SCRIPTS). That strip leaves the compiler's .comment and
# .note sections, which dh_strip takes out of every Debian program too.
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*"
     "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/libexec/hookwright/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_HW_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${CPACK_HW_STRIP} failed on ${program}")
  endif()
endforeach()
