# Writes res/index.txt under ROOT: the files without which the client refuses to start, one to a line.
# Sounds are not among them, because a missing sound is only silence.

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/res/*)
list(FILTER files EXCLUDE REGEX "^res/(sound/|index\\.txt)")
list(JOIN files "\n" lines)
file(CONFIGURE OUTPUT ${ROOT}/res/index.txt CONTENT "${lines}\n" @ONLY)
