// The desktop's own captions beside the controls of control_help.h: the
// windows' titles and buttons, the point table's menu, and the file dialogs
// in Czech, whatever the toolkit's language.
#pragma once

namespace aprox::help {

inline constexpr const char* kResultWindowTitle = "Výsledek aproximace";
inline constexpr const char* kHelpWindowTitle = "Nápověda";
inline constexpr const char* kResidualsCaption = "Kreslit odchylky";
inline constexpr const char* kExactCaption = "Kreslit přesné řešení";
inline constexpr const char* kCopyCaption = "Kopírovat";
inline constexpr const char* kUseAsFunctionCaption = "Použít jako f(x)";

// The point table's menu.
inline constexpr const char* kPasteCaption = "Vložit";
inline constexpr const char* kOpenPointsCaption = "Otevřít body…";
inline constexpr const char* kSavePointsCaption = "Uložit body…";

// The file dialogs (their filters from file_kinds.h): titles, labels and
// the question before a file is replaced ("%1" its name).
inline constexpr const char* kOpenFileTitle = "Otevřít lekci nebo body";
inline constexpr const char* kOpenPointsTitle = "Otevřít body";
inline constexpr const char* kSaveLessonTitle = "Uložit lekci";
inline constexpr const char* kSavePointsTitle = "Uložit body";
inline constexpr const char* kSavePictureTitle = "Uložit obrázek";
inline constexpr const char* kFolderLabel = "Složka:";
inline constexpr const char* kFileNameLabel = "Název souboru:";
inline constexpr const char* kFileTypeLabel = "Typ souboru:";
inline constexpr const char* kOpenButton = "Otevřít";
inline constexpr const char* kSaveButton = "Uložit";
inline constexpr const char* kCancelButton = "Zrušit";
inline constexpr const char* kReplaceQuestion = "Soubor „%1“ už existuje. Nahradit ho?";
inline constexpr const char* kReplaceButton = "Nahradit";

}  // namespace aprox::help
