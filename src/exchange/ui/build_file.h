#pragma once
// "Export Data" and "Import Data": the build text saved to and opened from a ".txt" file
// through the desktop's own file dialogs.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace korvath {

class MyHomePage;

// The two file questions the operations ask. Each answers later, through `done`, with the
// chosen path or nothing when the user cancelled. Tests replace them to answer at once.
struct BuildFileDialogs {
    using Answer = std::function<void(std::optional<QString> path)>;
    // Where to save; `suggestedName` is the name the dialog proposes (no file-type filter).
    std::function<void(QWidget* parent, const QString& suggestedName, Answer done)> askSavePath;
    // Which ".txt" file to open.
    std::function<void(QWidget* parent, Answer done)> askOpenPath;
};

// The desktop's own save and open dialogs, shown over `parent` without blocking.
BuildFileDialogs desktopBuildFileDialogs();

// Saves the current build text as UTF-8 (no byte-order mark, no line end) under a name the
// user chooses, suggested as the character's key and ".txt" ("hutao.txt"); returns at once.
// A chosen path's missing folders are made and an existing file is replaced whole. A cancel
// writes nothing and shows nothing; a failed write shows the red failure bar.
void exportBuildFile(MyHomePage& page, const BuildFileDialogs& dialogs = desktopBuildFileDialogs());

// Lets the user pick a ".txt" file and imports the build text in it (importBuildText). A
// cancelled pick does nothing; a file that cannot be read, or whose content is not UTF-8
// text, shows the red failure bar and changes nothing.
void importBuildFile(MyHomePage& page, const BuildFileDialogs& dialogs = desktopBuildFileDialogs());

}  // namespace korvath
