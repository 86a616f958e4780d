// The toolkit's own texts (the buttons of its dialogs, its file dialogs, the context menus of
// edit fields) in the program's language, from the translations Qt ships
// (Debian package qt6-translations-l10n).
#pragma once

class QString;

// Installs the toolkit's translation for a language ("cs") once per application; false when
// it is not installed on the machine, and the toolkit then keeps its English texts.
bool InstallToolkitTranslation(const QString& language);
