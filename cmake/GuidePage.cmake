# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the user guide's HTML page from docs/guide.md (cmake -P, at build
# time): cmark-gfm turns the Markdown into HTML (tables included, raw HTML
# left out), and the page around it gives the title, the language, the
# character set and a plain readable style. Nothing is fetched from the
# network: the pictures are files beside the page.
foreach(var CMARK SOURCE OUTPUT VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "GuidePage.cmake needs -D${var}=...")
  endif()
endforeach()
# The source's licence comment is for the source only.
file(READ "${SOURCE}" markdown)
string(REGEX REPLACE "^<!--[^\n]*-->\n" "" markdown "${markdown}")
file(WRITE "${OUTPUT}.md" "${markdown}")
execute_process(COMMAND "${CMARK}" --extension table --extension autolink "${OUTPUT}.md"
                OUTPUT_VARIABLE body RESULT_VARIABLE status)
file(REMOVE "${OUTPUT}.md")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark-gfm could not read ${SOURCE}")
endif()
file(WRITE "${OUTPUT}" "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>Vexor ${VERSION} User Guide</title>
<style>
body { max-width: 46em; margin: 2em auto; padding: 0 1em; font-family: sans-serif; line-height: 1.5; }
img { max-width: 100%; height: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.2em 0.6em; text-align: left; vertical-align: top; }
code, kbd { font-family: monospace; }
</style>
</head>
<body>
${body}</body>
</html>
")
