# The Debian package made by `cpack -G DEB` from the install rules
# (data/CMakeLists.txt). Library dependencies are read from the built
# programs by dpkg-shlibdeps; what they load at run time without linking
# (Qt's platform plugins, the fonts the face is drawn with) is named here.
set(CPACK_PACKAGE_NAME "vexor")
set(CPACK_PACKAGE_VENDOR "Vexor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmable RPN scientific calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop application that behaves keystroke for keystroke like a pocket\n programmable scientific calculator with reverse Polish entry, plus vexor-cli,\n which runs the same keystrokes without a window.")
set(CPACK_PACKAGE_CONTACT "Vexor maintainers <maintainers@vexor.invalid>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "vexor")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-urw-base35, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, hicolor-icon-theme")
include(CPack)
