// Settings of the application object that both windows rely on.
#pragma once

namespace aprox {

// Called once the application object exists: the program ends when the
// plot window closes (or "Konec" is pressed), not when the last window does,
// so closing the control panel only hides it. The toolkit's own texts (the
// context menus of the edits, for one) read in Czech, whatever the locale.
void PrepareApplication();

}  // namespace aprox
