# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: LGPL-2.1-or-later

# Makes the API reference, as `cmake -P` from the pipwick_docs target and its
# test: the controls' pictures drawn by themselves, then Doxygen, which fails
# on any warning (an undocumented name, a bad reference), then a look at what
# came out:
#   PICTURES   the picture tool          DOXYGEN   the doxygen program
#   DOXYFILE   the configured Doxyfile   OUT       the reference's folder
#   QCH        the Qt help file to expect, or empty
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${PICTURES}" "${OUT}/pictures" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the pictures of the controls were not drawn (${rc})")
endif()
execute_process(COMMAND "${DOXYGEN}" "${DOXYFILE}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Doxygen failed (${rc})")
endif()

# Every control's page shows its picture, and its properties, signals and
# slots each in a section of their own.
set(faults "")
foreach(entry CTile:properties,signals,pub-slots
              ComputerBusyLights:properties,signals,pub-slots
              TimerAlarm:properties,signals,pub-slots
              VerticalProgress:properties,signals,pub-slots
              RandNumbers:)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 class)
  list(LENGTH entry parts)
  set(sections "")
  if(parts GREATER 1)
    list(GET entry 1 sections)
    string(REPLACE "," ";" sections "${sections}")
  endif()
  set(page "${OUT}/html/classpipwick_1_1${class}.html")
  if(NOT EXISTS "${page}")
    list(APPEND faults "no page for ${class}")
    continue()
  endif()
  file(READ "${page}" html)
  string(TOLOWER "${class}" picture)
  if(NOT html MATCHES "src=\"${picture}\\.png\"" OR NOT EXISTS "${OUT}/html/${picture}.png")
    list(APPEND faults "${class}: no picture")
  endif()
  foreach(section IN LISTS sections)
    if(NOT html MATCHES "id=\"${section}\"")
      list(APPEND faults "${class}: no ${section} section")
    endif()
  endforeach()
endforeach()
if(QCH AND NOT EXISTS "${QCH}")
  list(APPEND faults "no Qt help file ${QCH}")
endif()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
