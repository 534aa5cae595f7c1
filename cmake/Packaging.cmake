# The Debian package made by `cpack -G DEB` from the install rules
# (data/CMakeLists.txt). Library dependencies are read from the built
# programs by dpkg-shlibdeps; what they load at run time without linking is
# named here: the fonts the face is drawn with, the Wayland platform plugin
# (X11's is part of libqt6gui6) and Qt's translations of its own dialogs. Desktop and icon caches are brought
# up to date by their packages' triggers, so nothing else is needed.
set(CPACK_PACKAGE_NAME "vexor")
set(CPACK_PACKAGE_VENDOR "Vexor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmable RPN scientific calculator")
# The extended description: CPack indents each line by one space, as the
# control file wants; a line of its own with a dot would separate paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop application that behaves keystroke for keystroke like a pocket
programmable scientific calculator with reverse Polish entry: ten-digit
decimal arithmetic, a four-level stack, complex numbers, matrices, an
equation solver, numerical integration and keyed programs. It includes
vexor-cli, which runs the same keystrokes without a window.")
set(CPACK_PACKAGE_CONTACT "${VEXOR_MAINTAINER}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "vexor")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-liberation, fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, hicolor-icon-theme")
# The package's files are owned by root, whatever the builder's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
