# Writes a binary file into a C++ source as one char array of string literals, so that the
# program carries its data with it wherever it runs (no path to look up, the cross builds too).
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -DMAGIC=text -DSIZE=bytes -P embed_data.cmake
# Refuses a file whose first bytes are not MAGIC or whose size is not SIZE: a truncated or
# foreign file fails the build instead of being read as data.
file(SIZE "${INPUT}" size)
if(NOT size EQUAL SIZE)
  message(FATAL_ERROR "${INPUT}: ${size} bytes where ${SIZE} were expected")
endif()
string(LENGTH "${MAGIC}" magic_length)
string(HEX "${MAGIC}" magic)
file(READ "${INPUT}" head LIMIT ${magic_length} HEX)
if(NOT head STREQUAL magic)
  message(FATAL_ERROR "${INPUT}: does not begin with \"${MAGIC}\"")
endif()
file(READ "${INPUT}" hex HEX)
# 48 bytes a line; every byte as \xHH, which no following character can extend.
string(REPEAT ".." 48 row)
string(REGEX REPLACE "(${row})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
string(REPLACE "\n" "\"\n    \"" lines "${escaped}")
file(WRITE "${OUTPUT}.new"
     "// Made from ${INPUT} by cmake/embed_data.cmake; not to be edited.\n"
     "#include <cstddef>\n\n"
     "extern const std::size_t ${SYMBOL}Size;\n"
     "extern const char ${SYMBOL}[];\n"
     "const std::size_t ${SYMBOL}Size = ${size};\n"
     "const char ${SYMBOL}[] =\n    \"${lines}\";\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
