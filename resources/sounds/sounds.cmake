# Sounds are synthesised by our own generator at build time, straight into the
# run directory where the program plays them by relative name.
add_executable(make_chime ${CMAKE_CURRENT_LIST_DIR}/make_chime.cpp)

add_custom_command(
  OUTPUT ${LUMIVEX_RUN_DIR}/Vexlum.wav
  COMMAND make_chime ${LUMIVEX_RUN_DIR}/Vexlum.wav
  DEPENDS make_chime
  COMMENT "Synthesising the start-up chime Vexlum.wav"
  VERBATIM)
add_custom_target(lumivex_chime ALL DEPENDS ${LUMIVEX_RUN_DIR}/Vexlum.wav)
