#pragma once
// The page's floating "Panel Analysis" button: a round button in the theme's primary colour at
// the bottom right of the page, above the body, that runs the page's analysis hook
// (MyHomePage::analysisOpener; a press while it is unset does nothing visible and is logged).
// While a notice shows, the button stands above it; the page keeps room below its content
// for the button, so that the last controls can be scrolled out from under it.
#include <QAbstractButton>
#include <QPointer>

namespace korvath {

class MyHomePage;

class AnalysisButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSize = 56;
    static constexpr int kMargin = 16;

    explicit AnalysisButton(MyHomePage& page);

    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    MyHomePage& page_;
    // The page's notice area, watched as long as it lives. It is held as a plain widget and
    // events are told apart by address only: while the page or the notice area is being taken
    // apart, neither is a whole MyHomePage or SnackBar any more.
    QPointer<QWidget> notices_;
};

}  // namespace korvath
