# SPDX-License-Identifier: MIT
# cmake -DSOURCE=file -DTARGET=file [-DGROFF=groff] -P windows-text.cmake
# Writes SOURCE to TARGET with CR LF line ends; with GROFF, the manual page SOURCE rendered to
# plain ASCII text (no bold, underline or colour sequences) first.
if(GROFF)
  execute_process(COMMAND ${GROFF} -man -Tascii -P-cbou ${SOURCE} OUTPUT_VARIABLE text
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "groff could not render ${SOURCE}")
  endif()
else()
  file(READ ${SOURCE} text)
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TARGET} "${text}")
