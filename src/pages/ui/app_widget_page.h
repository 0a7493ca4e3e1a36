#pragma once
// The home-screen companion's settings page: the game cookie and the game server. "Save"
// keeps them for the next opening (the cookie in the operating system's protected credential
// store, the server in the preferences) and, on iOS, hands them to the companion.
#include <QPointer>
#include <functional>

#include "pages/app_widget_state.h"
#include "pages/ui/native_services.h"
#include "pages/ui/side_page.h"

class QPlainTextEdit;
class QPushButton;

namespace korvath {

class ServerPicker;
class SnackBar;

class AppWidgetPage : public SidePage {
    Q_OBJECT
public:
    explicit AppWidgetPage(Navigator* nav, NativeServices services = NativeServices::installed());

    const AppWidgetPageState& state() const { return state_; }

    // Reads the stored cookie and server into the page; started with the page and not waited
    // for, so its values replace whatever was typed or picked before they arrived.
    void fetchserverstaus();

    // The cookie field's edits, with its whole new text.
    void onCookieEdited(const QString& text);
    // A new centre row of the server wheel.
    void onServerSelected(int position);
    // Opens the server popup on its first row and returns at once.
    void showPicker();
    // Stores the server, then the cookie; on iOS then hands both to the companion and leaves
    // the page. A store that fails ends it there; a failing credential store is reported.
    void save();
    // Opens the web site's cookie help page in the browser.
    void openCookieHelp();

    // The page's controls, for tests.
    QPlainTextEdit* cookieField() const { return cookieField_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* serverButton() const { return serverButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    ServerPicker* picker() const;
    SnackBar* snackBar() const { return snackBar_; }

private:
    void initState();
    // Runs fn (it writes the state), then refreshes the page once on the next turn of the
    // event loop, however many requests came before it.
    void requestRedraw(std::function<void()> fn = {});
    void redraw();
    // Shows a text in the cookie field without counting it as an edit.
    void setCookieText(const QString& text);
    void leavePage();

    NativeServices services_;
    AppWidgetPageState state_;
    QPlainTextEdit* cookieField_;
    QPushButton* saveButton_;
    QPushButton* serverButton_;
    QPushButton* helpButton_;
    SnackBar* snackBar_;
    QPointer<ServerPicker> picker_;
    bool redrawPending_ = false;
};

}  // namespace korvath
