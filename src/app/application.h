// Settings of the application object that both windows rely on.
#pragma once

namespace aprox {

// Called before the application object exists: the windows are laid out in
// pixels, and a dense screen magnifies the whole program by a whole factor
// (1.5 rounds to 2, 1.25 to 1), so that every pixel of the picture becomes a
// square block. QT_ENABLE_HIGHDPI_SCALING=0 turns the magnification off.
void PrepareScreenScaling();

// Called once the application object exists: the program ends when the
// plot window closes (or "Konec" is pressed), not when the last window does,
// so closing the control panel only hides it. The toolkit's own texts (the
// context menus of the edits, for one) read in Czech, whatever the locale.
void PrepareApplication();

}  // namespace aprox
