#pragma once
// The modal "Panel Analysis" dialog: its title over a scrolling column of the current
// character's analysis cards. It reads the page state once, when it is built, and writes
// nothing. A press on any card closes it with "user1"; a dismissal closes it with nothing.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QScrollArea;

namespace korvath {

struct MyHomePageState;
class AnalysisCardView;
class PageHost;

class AnalysisDialog : public QDialog {
    Q_OBJECT
public:
    // The text the dialog closes with after a card press.
    static constexpr const char* kPressedResult = "user1";

    AnalysisDialog(const MyHomePageState& state, QWidget* parent = nullptr);

    // The press action of every card: closes the dialog with "user1". A second press while
    // it closes does nothing.
    void onAnalysisCardPressed();

    // "user1" after a card press; nothing after a dismissal.
    std::optional<std::string> result() const { return result_; }

    QLabel* titleLabel() const { return title_; }
    const std::vector<AnalysisCardView*>& cards() const { return cards_; }
    QScrollArea* scrollArea() const { return scroll_; }

private:
    // Makes the title and one card view per analysis card of the current character.
    void buildAnalysisDialog(const MyHomePageState& state);
    void sizeToCards();

    QLabel* title_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    std::vector<AnalysisCardView*> cards_;
    std::optional<std::string> result_;
};

// Opens the dialog over the page without waiting; when it has closed, its result goes to
// host.setLabel ("user1" and a redraw after a card press, nothing after a dismissal). The
// dialog deletes itself once closed.
AnalysisDialog* showSimpleDialogC(PageHost& host);

}  // namespace korvath
