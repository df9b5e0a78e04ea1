# gin_png_size(FILE WIDTH_VAR HEIGHT_VAR): the pixel size a PNG's header states; fails the test
# when the file is not a PNG.
function(gin_png_size file width_var height_var)
  # A PNG opens with its 8-byte signature, then the IHDR chunk: length, "IHDR", width, height.
  file(READ "${file}" head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG")
  endif()
  string(SUBSTRING "${head}" 32 8 width_hex)
  string(SUBSTRING "${head}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  set(${width_var} ${width} PARENT_SCOPE)
  set(${height_var} ${height} PARENT_SCOPE)
endfunction()
