# Renders one ABC score to a WAV file:
#   cmake -DSCORE=... -DOUTPUT=... -DSOUNDFONT=... -P RenderScore.cmake
# Two comment lines of the score steer it: "% peak: DB" is the level of the loudest sample, and
# "% loop: SECONDS" makes a clip of exactly that length that repeats without a seam.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  # abc2midi reports a faulty score only in its output.
  if(NOT status EQUAL 0 OR log MATCHES "(Error|Warning) in line")
    message(FATAL_ERROR "${SCORE}: ${ARGV0}: ${status}\n${log}")
  endif()
endfunction()

file(READ "${SCORE}" score)
if(NOT score MATCHES "% peak: (-?[0-9.]+)")
  message(FATAL_ERROR "${SCORE}: the line \"% peak: DB\" is missing")
endif()
set(peak ${CMAKE_MATCH_1})

set(work "${OUTPUT}.work")
file(MAKE_DIRECTORY "${work}")
run(abc2midi "${SCORE}" -o "${work}/score.mid")
run(fluidsynth -niq -r 32000 -g 0.5 -O float -F "${work}/all.wav" "${SOUNDFONT}" "${work}/score.mid")

if(score MATCHES "% loop: ([0-9.]+)")
  # What still rings when the tune ends is mixed into its start, where a repeat would have it.
  set(seconds ${CMAKE_MATCH_1})
  run(sox "${work}/all.wav" "${work}/body.wav" pad 0 ${seconds} trim 0 ${seconds})
  run(sox "${work}/all.wav" "${work}/tail.wav" pad 0 ${seconds} trim ${seconds} ${seconds})
  run(sox -R -m "${work}/body.wav" "${work}/tail.wav" -b 16 "${OUTPUT}" norm ${peak})
else()
  run(sox -R "${work}/all.wav" -b 16 "${OUTPUT}" norm reverse silence 1 0.005 -46d reverse norm ${peak})
endif()
file(REMOVE_RECURSE "${work}")
