# The lectures' page sounds and their closing sound, synthesised by our own
# generator at build time into the run directory, where the lecture window
# plays them by relative name.
add_executable(make_lecture_sounds ${CMAKE_CURRENT_LIST_DIR}/make_lecture_sounds.cpp)

set(LUMIVEX_LECTURE_SOUNDS)
foreach(name 1 2 3 4 5 1b 2b 3b 4b 5b 6b 7b 45)
  list(APPEND LUMIVEX_LECTURE_SOUNDS ${LUMIVEX_RUN_DIR}/${name}.wav)
endforeach()

add_custom_command(
  OUTPUT ${LUMIVEX_LECTURE_SOUNDS}
  COMMAND make_lecture_sounds ${LUMIVEX_RUN_DIR}
  DEPENDS make_lecture_sounds
  COMMENT "Synthesising the lecture sounds"
  VERBATIM)
add_custom_target(lumivex_lecture_sounds ALL DEPENDS ${LUMIVEX_LECTURE_SOUNDS})
