// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures: the window icon, the four toolbar pictures and the
// About box logo. They are drawn in code, in the 16 colours of the palette
// and without anti-aliasing, so every pixel is one of those colours and the
// pictures stay sharp at every size they are asked for: a larger size or a
// scale of 2 is drawn anew at that size, never stretched from a smaller one.
#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace kel {

// A square icon of size × size pixels: three sine curves in the cycle
// colours, all starting on a dotted horizontal axis, on a white plate with a
// dark-grey shadow. Sizes below 16 or above 1024 give a null image.
// The sizes windowIcon() offers are drawn by the build (builtpictures.h).
QImage windowIconImage(int size = 32);
// The drawing itself, at every size.
QImage drawnWindowIconImage(int size);
// The same drawing on any painter, over size × size of its units (a vector
// drawing of the icon, for the desktop's scalable icon).
void paintWindowIcon(QPainter &painter, int size);

// The window icon at 16, 32, 48 and 64 pixels (or any other size asked
// for), each drawn when it is first asked for.
QIcon windowIcon();
// The icon the main window shows, at the sizes of windowIcon(): each the icon
// theme's "org.kelvane.Kelvane" where the theme has that size (as it has
// once the program is installed), else drawn. It reads the theme's index,
// so the main window asks for it only after its first paint.
QIcon programIcon();

// The picture of toolbar button `index` (0..3). At scale 1:
//   0: 17 × 16, a calendar sheet with digits in two rows (change dates);
//   1: 32 × 32, a line chart of a red and a blue line on black (plot);
//   2: 32 × 32, three sine curves (red, blue, green) on yellow (information);
//   3: 16 × 16, a yellow question mark on grey (help).
// Scale n (1..8) draws the same picture at n times the size; its device
// pixel ratio is set to n, so it shows at the scale-1 size on a screen with
// that ratio. An index outside 0..3 or a scale outside 1..8 gives a null image.
QImage toolPicture(int index, int scale = 1);
// The size of toolPicture(index) at scale 1, without drawing it; empty for an
// index outside 0..3.
QSize toolPictureSize(int index);
// The same pictures drawn now, with the blue "i" of its button over picture 2
// when `letter` is set. The build draws the toolbar's pictures at scales 1
// and 2 with this once and keeps them in the program (builtpictures.h), so
// that a start shows them without drawing them or loading the letter's font;
// toolPicture() and the toolbar's icons hand those out.
QImage drawnToolPicture(int index, int scale, bool letter);

// The toolbar picture as an icon that draws it when it is first asked for
// at a size: at the smallest scale that fills the size asked (in device
// pixels), so a button shows it sharp at its screen's pixel ratio, and
// shrunk only for a size smaller than the scale-1 picture (for 16 × 16 or
// less, button 1 draws a 16 × 16 chart of its own). The drawn pictures are kept, so a
// picture is drawn once per size and ratio it shows at. An empty icon for an
// index outside 0..3.
QIcon toolIcon(int index);
// The same with what the button shows over it: the information picture (2)
// gets a blue "i".
QIcon toolButtonIcon(int index);

// The About box logo, 180 × 200 pixels at scale 1 (1..8, device pixel ratio
// set as for toolPicture): the three cycle waves over a rising sun, above a
// blue band with the word "Kelvane". A scale outside 1..8 gives a null image.
QImage aboutLogo(int scale = 1);

} // namespace kel
