# The translations in translations/*.ts are complete and up to date: lupdate, run over the
# sources into copies of them, finds no text that is new, gone or unfinished. A text added to
# the game without its translations fails here; `update_translations` brings the files up to
# date for a translator to finish.
#   cmake -DLUPDATE=... -DOPTIONS=... -DSOURCES_LIST=... -DTS_FILES=... -DWORK_DIR=... -P this
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES_LIST} -ts ${copies}
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
set(problems)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(READ ${ts} committed)
  file(READ ${WORK_DIR}/${name} updated)
  if(NOT committed STREQUAL updated)
    list(APPEND problems "translations/${name} is not up to date with the sources")
  endif()
  string(REGEX MATCHALL "<source>[^<]*</source>\n *(<comment>[^<]*</comment>\n *)?<translation type=\"unfinished\""
         unfinished "${updated}")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    list(APPEND problems "translations/${name} has ${count} unfinished: ${unfinished}")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}\n(lupdate said: ${output})")
endif()
