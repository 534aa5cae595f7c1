# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DWORK=<folder> -P: the release notes of a NEWS.md in both forms the
# package uses, and the refusals. Run by CTest (data/CMakeLists.txt).
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/ReleaseNotes.cmake")

file(WRITE "${WORK}/NEWS.md" "# Notes

Text before the first version is not a release.

## 1.2.0 (2024-02-29)

- Keys: `f` and `g`; a semicolon & <markup> survive.
- A long item that runs on past the width of one changelog line, so that it is wrapped there
  and continued on the next line of the file.

## 1.1.0 (2027-01-05)

- First.
")
vexor_release_notes(NEWS "${WORK}/NEWS.md" VERSION 1.2.0 MAINTAINER "M <m@example.org>" APPSTREAM xml DEBIAN deb)

set(expected_xml "  <releases>
    <release version=\"1.2.0\" date=\"2024-02-29\">
      <description>
        <ul>
          <li>Keys: f and g; a semicolon &amp; &lt;markup&gt; survive.</li>
          <li>A long item that runs on past the width of one changelog line, so that it is wrapped there and continued on the next line of the file.</li>
        </ul>
      </description>
    </release>
    <release version=\"1.1.0\" date=\"2027-01-05\">
      <description>
        <ul>
          <li>First.</li>
        </ul>
      </description>
    </release>
  </releases>")
# 29 February 2024 was a Thursday, 5 January 2027 a Tuesday (the calendar).
set(expected_deb "vexor (1.2.0) unstable; urgency=medium

  * Keys: f and g; a semicolon & <markup> survive.
  * A long item that runs on past the width of one changelog line, so that
    it is wrapped there and continued on the next line of the file.

 -- M <m@example.org>  Thu, 29 Feb 2024 12:00:00 +0000

vexor (1.1.0) unstable; urgency=medium

  * First.

 -- M <m@example.org>  Tue, 05 Jan 2027 12:00:00 +0000
")
if(NOT xml STREQUAL expected_xml)
  message(FATAL_ERROR "AppStream releases:\n${xml}\nexpected:\n${expected_xml}")
endif()
if(NOT deb STREQUAL expected_deb)
  message(FATAL_ERROR "Debian changelog:\n${deb}\nexpected:\n${expected_deb}")
endif()
