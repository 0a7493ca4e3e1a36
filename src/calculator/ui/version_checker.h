#pragma once
// Asks the content server for its version (GET <base>/api/version) and tells whether a newer
// version is out. The page starts it once and applies a successful result; a failed check
// changes nothing.
#include <QObject>
#include <QString>
#include <string>

#include "calculator/version_check.h"

namespace korvath {

class HttpClient;

class VersionChecker : public QObject {
    Q_OBJECT
public:
    // baseUrl: the content server's address (a setting; "" when not configured).
    // appversion: the app's own version text.
    VersionChecker(QString baseUrl, HttpClient* client, std::string appversion, QObject* parent = nullptr);

    // Starts one check; finished() follows exactly once. Without a configured address no
    // request is made and finished() is emitted before this returns, with the skipped result
    // "not configured" (an informative console line, no warning); an address that is not https
    // (or http on this machine) fails the same way, with a warning. The reply may be a few KB
    // long; a longer one, one cut short or one past the time limit is a failed check.
    void fetchserverversion();

    // The address that fetchserverversion() asks: <base>/api/version (empty when not
    // configured).
    QString versionUrl() const;

signals:
    // A success carries serverversion and updateavailable; a failure only its error. The
    // result's console lines and any failure have already been written to the console.
    void finished(const korvath::VersionCheckResult& result);

private:
    void report(const VersionCheckResult& result);

    QString baseUrl_;
    HttpClient* client_;
    std::string appversion_;
};

}  // namespace korvath
