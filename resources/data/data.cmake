# The help text and the tip file are laid out beside the program, which reads
# them from its own directory.

# The help text is simply kept in step with its source.
add_custom_command(
  OUTPUT ${LUMIVEX_RUN_DIR}/LORENTZ.hlp
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/LORENTZ.hlp ${LUMIVEX_RUN_DIR}/LORENTZ.hlp
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/LORENTZ.hlp
  COMMENT "Copying the help text LORENTZ.hlp"
  VERBATIM)

# The tip file's name is the user's tips on/off switch: the program renames it
# to TIPSOFDAY.Qel when the tips are turned off. Copying it against a stamp
# rather than as the output keeps a rebuild from turning the tips back on
# behind the user's back; it is copied again whenever the source changes.
set(LUMIVEX_TIPS_STAMP ${CMAKE_CURRENT_BINARY_DIR}/TIPOFDAY.Qel.stamp)
add_custom_command(
  OUTPUT ${LUMIVEX_TIPS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/TIPOFDAY.Qel ${LUMIVEX_RUN_DIR}/TIPOFDAY.Qel
  COMMAND ${CMAKE_COMMAND} -E touch ${LUMIVEX_TIPS_STAMP}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/TIPOFDAY.Qel
  COMMENT "Copying the tip file TIPOFDAY.Qel"
  VERBATIM)

add_custom_target(lumivex_data ALL
  DEPENDS ${LUMIVEX_RUN_DIR}/LORENTZ.hlp ${LUMIVEX_TIPS_STAMP})
