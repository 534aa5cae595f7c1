# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DWORK=<folder> -DCASE=<name> -P: a NEWS.md the build must refuse
# (each test expects the refusal's own message).
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/ReleaseNotes.cmake")
if(CASE STREQUAL "olderThanProject")
  file(WRITE "${WORK}/NEWS-${CASE}.md" "## 1.0.0 (2026-12-01)\n\n- Old.\n")
elseif(CASE STREQUAL "badHeading")
  file(WRITE "${WORK}/NEWS-${CASE}.md" "## 1.1.0 on 2026-12-01\n\n- Old.\n")
elseif(CASE STREQUAL "emptyVersion")
  file(WRITE "${WORK}/NEWS-${CASE}.md" "## 1.1.0 (2026-12-01)\n\nNothing listed.\n")
endif()
vexor_release_notes(NEWS "${WORK}/NEWS-${CASE}.md" VERSION 1.1.0 MAINTAINER "M <m@example.org>" APPSTREAM xml DEBIAN deb)
