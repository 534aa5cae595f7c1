// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vexor {

// `vexor --face-pictures FOLDER` (not in --help: for the build): draws the
// front at rest at the window's usual size, at one and at two device pixels
// per point, exactly as the window's first paint would, and writes them as
// the installation's shipped pictures (FrontPictureStore.h). Yields the exit
// status: 0, or 1 with a message on stderr when a picture cannot be shipped
// (a font family of the face is not installed, the program has no build
// identifier, the folder cannot be written); then none is left behind, and
// every start draws its face as before.
int writeFacePictures(const QString& folder);

} // namespace vexor
