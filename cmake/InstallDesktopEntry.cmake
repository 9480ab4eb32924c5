# Run by `cmake --install`: writes the desktop entry for the program as installed and installs
# it. The prefix is known only now (`--prefix` may differ from the configured one), so the
# entry cannot be written at configure time. Set before: QUORVANE_BINDIR, QUORVANE_DESKTOP_ENTRY
# (the template), QUORVANE_DESKTOP_DIR (relative to the prefix) and QUORVANE_DESKTOP_WORK.
if(IS_ABSOLUTE "${QUORVANE_BINDIR}")
  set(program "${QUORVANE_BINDIR}/quorvane")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${QUORVANE_BINDIR}/quorvane")
endif()
get_filename_component(program "${program}" ABSOLUTE)
# Exec is a command line: the path goes in double quotes (spaces are common in folder names);
# the few characters that would need escaping inside them are refused instead.
if(program MATCHES "[\"`$\\\\]")
  message(FATAL_ERROR "the desktop entry cannot name a program at ${program}: choose a prefix without \" ` $ or \\")
endif()
string(REPLACE "%" "%%" command "${program}")
set(QUORVANE_EXEC "\"${command}\"")
set(QUORVANE_PROGRAM "${program}")
configure_file("${QUORVANE_DESKTOP_ENTRY}" "${QUORVANE_DESKTOP_WORK}/quorvane.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUORVANE_DESKTOP_DIR}" TYPE FILE
     FILES "${QUORVANE_DESKTOP_WORK}/quorvane.desktop")
