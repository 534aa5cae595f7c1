# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the user guide's HTML page from docs/guide.md (cmake -P, at build
# time): cmark-gfm turns the Markdown into HTML (tables included, raw HTML
# left out), and the page around it gives the title, the language, the
# character set and a plain readable style. Nothing is fetched from the
# network: the pictures are files beside the page. With -DLANGUAGE=<l> and
# -DHEADINGS=docs/guide-headings.tsv the page's headings and title are in
# that language (the text stays English).
foreach(var CMARK SOURCE OUTPUT VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "GuidePage.cmake needs -D${var}=...")
  endif()
endforeach()
# The source's licence comment is for the source only.
file(READ "${SOURCE}" markdown)
string(REGEX REPLACE "^<!--[^\n]*-->\n" "" markdown "${markdown}")
set(title "Vexor ${VERSION} User Guide")
set(html_language en)
if(DEFINED LANGUAGE)
  string(REPLACE "_" "-" html_language "${LANGUAGE}")
  file(STRINGS "${HEADINGS}" rows ENCODING UTF-8 REGEX "^${LANGUAGE}\t")
  set(markdown "\n${markdown}") # the first heading starts a line too
  foreach(row IN LISTS rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields 1 english)
    list(GET fields 2 translated)
    # Only whole heading lines: "#", "##" or "###", the heading, the line's end.
    foreach(level "#" "##" "###")
      string(REPLACE "\n${level} ${english}\n" "\n${level} ${translated}\n" markdown "${markdown}")
    endforeach()
    if(english STREQUAL "Vexor User Guide")
      set(title "${translated} (${VERSION})")
    endif()
  endforeach()
  string(SUBSTRING "${markdown}" 1 -1 markdown)
endif()
file(WRITE "${OUTPUT}.md" "${markdown}")
execute_process(COMMAND "${CMARK}" --extension table --extension autolink "${OUTPUT}.md"
                OUTPUT_VARIABLE body RESULT_VARIABLE status)
file(REMOVE "${OUTPUT}.md")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark-gfm could not read ${SOURCE}")
endif()
file(WRITE "${OUTPUT}" "<!DOCTYPE html>
<html lang=\"${html_language}\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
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
