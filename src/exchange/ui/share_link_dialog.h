#pragma once
// The share-link dialog: the link of a newly shared build's page on the web site, which can
// be opened in the browser or copied to the clipboard. It closes only when the user dismisses
// it.
#include <QDialog>
#include <functional>

#include "widgets/link_opener.h"

namespace korvath {

class MyHomePage;

class ShareLinkDialog : public QDialog {
    Q_OBJECT
public:
    // notice: shows the clipboard confirmation.
    ShareLinkDialog(QString id, UrlOpener opener, std::function<void(const QString&)> notice,
                    QWidget* parent = nullptr);

    // The link, composed anew at each use: the share page's address (the web site setting and
    // "/build.html?id=", one translation key) followed by the id.
    QString link() const;

    // "Open Link": hands the link to the opener when it is a web address; the dialog stays.
    void openShareLink();
    // "Copy Link": puts the link on the clipboard and, once it is there, shows the notice.
    void copyShareLink();

private:
    QString id_;
    UrlOpener opener_;
    std::function<void(const QString&)> notice_;
};

// Opens the share-link dialog over the page without waiting; what it closes with (nothing,
// as it is only ever dismissed) goes to the page's setLabel.
ShareLinkDialog* showSimpleDialogs(MyHomePage& page, const QString& id);

}  // namespace korvath
