#pragma once
// The UID import dialog: a UID field, the countdown "import" button that fetches a player's
// public showcase, a row of up to eight character icons, a notice and, once a showcase has
// come, the hint to tap an icon. A tap applies that character's artifacts (sub stats and
// main-stat kinds) to the calculator and makes it the current character.
//
// The dialog keeps no state of its own: it shows the page state's `uidcontroller`,
// `showcasecharacters` and `showcasedata`, and its handlers write the page state through
// setDialogState, which then draws the dialog again from it. Only the countdown button keeps
// a state, which lasts as long as the dialog is open. The dialog closes only by dismissal.
#include <QDialog>
#include <QList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exchange/showcase_request.h"
#include "pages/ui/argon_timer_button.h"
#include "widgets/snack_bar.h"

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace korvath {

class HttpClient;
class MyHomePage;

class UidImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit UidImportDialog(MyHomePage& page);
    ~UidImportDialog() override;

    // The dialog's state-setter: runs `step` (it writes page-state fields), then draws the
    // dialog again from the page state.
    void setDialogState(const std::function<void()>& step);

    // The UID field's change handler: `uid` (and the field's controller) take the new text.
    void onUidEdited(const QString& text);

    // The import button's press handler. A UID that is not 1 to 10 digits is refused with a
    // message, and so is a showcase address that may not be used: no countdown, no request.
    // Otherwise: the countdown of 100 seconds when the button is Idle, the UID saved under
    // "uid", the blue "Loading....." bar, and the request. Its reply ends its own bar (shown
    // or still waiting behind another notice), never another one; a 200 reply
    // holding a JSON object is stored in `showcasedata` and fills the slots; any other status
    // shows "Failed to get " and the status; no reply in time, or a 200 reply that is no JSON
    // object, tells the user so. A reply that arrives after the dialog has closed is dropped.
    void fetchShowcase(const ArgonTimerButton::StartFunction& startTimer, ButtonState state);

    // A tap on the icon of showcase slot `slot`.
    void selectShowcaseSlot(int slot);
    // Applies showcase slot `slot`: the whole entry is read and checked first; a bad entry
    // changes nothing and says so. Otherwise the character becomes current (its theme is
    // switched, which redraws the page) and its artifacts' sub stats and main-stat kinds are
    // written. The dialog stays open.
    void setpanelfromuid(int slot);

    // The red bar for a reply whose status is not 200. Like every bar of the fetch, its "×"
    // hides the bar shown at that moment, whether the dialog is still open or not.
    void showShowcaseFailure(int status);

    // How long the showcase service has to answer (tests shorten it).
    int requestTimeoutMs = kShowcaseTimeoutMs;
    // Requests sent and not yet answered.
    int pendingRequests() const { return static_cast<int>(loadingNotices_.size()); }

    // The controls, for the tests.
    QLineEdit* uidField() const { return uidField_; }
    ArgonTimerButton* importButton() const { return importButton_; }
    // The icon buttons in row order, each with its slot number in the property "slot".
    QList<QAbstractButton*> iconButtons() const;
    QLabel* hint() const { return hint_; }
    QLabel* notice() const { return notice_; }

protected:
    bool event(QEvent* event) override;

private:
    void refresh();
    void rebuildIcons();
    void fitHeight();
    void showFailureBar(const QString& text);

    MyHomePage& page_;
    HttpClient* http_;
    QLineEdit* uidField_ = nullptr;
    ArgonTimerButton* importButton_ = nullptr;
    QScrollArea* iconScroll_ = nullptr;
    QWidget* iconRow_ = nullptr;
    QHBoxLayout* iconLayout_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* banner_ = nullptr;
    std::vector<std::optional<std::string>> shownSlots_;
    bool iconsBuilt_ = false;
    // The "Loading....." notice of each request sent and not yet answered.
    std::vector<NoticeId> loadingNotices_;
    bool closed_ = false;
};

// `_showSimpleDialogu`: prepares the UID field (when `uid` is empty, from the UID saved under
// "uid" if that is 1 to 10 digits, else empty; otherwise from `uid`), opens the dialog over
// the page without waiting and hands its result (always nothing) to the page's setLabel once
// it has closed. Returns the dialog, which deletes itself once closed.
UidImportDialog* showSimpleDialogu(MyHomePage& page);

// The "Import from uid" button's handler: opens the dialog without waiting for it.
void openUidImport(MyHomePage& page);

// The busy face of the import button: a white disc 26 across with a margin of 2 on every side
// (it fills the collapsed 30-pixel button), showing the seconds left.
QWidget* countdownLoader(int secondsLeft);

}  // namespace korvath
