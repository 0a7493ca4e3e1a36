#pragma once
// The area that shows the outcome of a request: a progress indicator while the newest request
// runs, its content once it completed, or a failure line with a button that asks again. Only
// the newest request counts: the outcome of an older one is dropped.
#include <QStackedWidget>

class QLabel;
class QPushButton;

namespace korvath {

class RequestArea : public QStackedWidget {
    Q_OBJECT
public:
    enum class Face { Progress, Content, Failure };

    explicit RequestArea(QWidget* parent = nullptr);

    // A new request starts: shows the progress indicator and returns the request's ticket.
    int begin();
    // Whether the ticket is that of the newest request.
    bool isCurrent(int ticket) const { return ticket == ticket_; }

    // The outcome of a request: shown when the ticket is the newest, dropped otherwise (and
    // then `content` is deleted). The area owns what it shows. Each returns whether it was
    // shown.
    bool showContent(int ticket, QWidget* content);
    bool showFailure(int ticket, const QString& message, const QString& retryLabel);

    Face face() const;
    QWidget* content() const { return content_; }
    QString failureText() const;
    QPushButton* retryButton() const { return retry_; }

signals:
    // The failure's button was pressed.
    void retryRequested();

private:
    int ticket_ = 0;
    QWidget* progress_;
    QWidget* failure_;
    QLabel* failureLabel_;
    QPushButton* retry_;
    QWidget* content_ = nullptr;
};

}  // namespace korvath
