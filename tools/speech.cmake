# The spoken clips of gentle mode, made at build time by the flite speech
# synthesiser (Debian package flite; scripts/setup installs it with sox and
# vorbis-tools) into assets/speech/ of the build tree, with the table of their
# lengths that the game is compiled with. They are made again only when the
# list of lines or the tool changes. See docs/gentle.md.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(tool flite sox soxi oggenc)
  find_program(SUMSTARS_SPEECH_${tool} ${tool})
  if(NOT SUMSTARS_SPEECH_${tool})
    message(FATAL_ERROR "${tool} makes the spoken clips and is missing: run scripts/setup")
  endif()
endforeach()

set(SUMSTARS_SPEECH_LINES ${PROJECT_SOURCE_DIR}/tools/speech_lines.tsv)
set(SUMSTARS_SPEECH_TOOL ${PROJECT_SOURCE_DIR}/tools/make_speech.py)
set(SUMSTARS_SPEECH_DIR ${PROJECT_BINARY_DIR}/assets/speech)
set(SUMSTARS_SPEECH_TABLE ${PROJECT_BINARY_DIR}/generated/SpeechClips.inc)
add_custom_command(
  OUTPUT ${SUMSTARS_SPEECH_TABLE}
  COMMAND Python3::Interpreter ${SUMSTARS_SPEECH_TOOL} ${SUMSTARS_SPEECH_LINES}
          ${SUMSTARS_SPEECH_DIR} ${SUMSTARS_SPEECH_TABLE}
  DEPENDS ${SUMSTARS_SPEECH_TOOL} ${SUMSTARS_SPEECH_LINES}
  COMMENT "Speaking the gentle mode's clips into ${SUMSTARS_SPEECH_DIR}"
  VERBATIM)
# The game is compiled with the table, so the clips are made before it.
target_sources(game PRIVATE ${SUMSTARS_SPEECH_TABLE})
install(DIRECTORY ${SUMSTARS_SPEECH_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/sumstars/assets)
