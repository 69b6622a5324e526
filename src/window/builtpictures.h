// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's pictures as the build drew them with drawnToolPicture(): the
// four pictures at scales 1 and 2, and the information picture with its
// letter, and the window icon at the sizes a window frame shows. The build
// writes their pixels into a source file of its own
// (kel_build_pictures), so they are made once and never at a start.
#pragma once

#include <QImage>

namespace kel {

// Picture `index` (0..3) at `scale` with its device pixel ratio set, over
// pixels the program holds (read-only, shared): pixel for pixel
// drawnToolPicture(index, scale, letter). A null image for a picture the
// build did not draw; `letter` is only drawn over picture 2.
QImage builtToolPicture(int index, int scale, bool letter);
// The window icon at size × size pixels, pixel for pixel
// drawnWindowIconImage(size), over the program's pixels; a null image for a
// size the build did not draw.
QImage builtWindowIcon(int size);

} // namespace kel
