#pragma once
// The two native channels whose other end is the iOS side of the app: "AppWidgetChannel"
// to the home-screen companion and "appIconChannel" to the launcher. Calls are sent without
// waiting and their answers are not read. The desktop has neither a companion nor alternative
// launcher icons, so its forms do nothing.
#include <QString>

namespace korvath {

// "AppWidgetChannel": hands the companion its settings.
class AppWidgetChannel {
public:
    virtual ~AppWidgetChannel() = default;
    virtual void setAppWidgetCookie(const QString& cookie) = 0;
    virtual void setAppWidgetServer(const QString& code) = 0;
};

// "appIconChannel": switches the launcher icon to the alternative icon of that name.
class AppIconChannel {
public:
    virtual ~AppIconChannel() = default;
    virtual void changeIcon(const QString& name) = 0;
};

class NoAppWidgetChannel : public AppWidgetChannel {
public:
    void setAppWidgetCookie(const QString&) override {}
    void setAppWidgetServer(const QString&) override {}
};

class NoAppIconChannel : public AppIconChannel {
public:
    void changeIcon(const QString&) override {}
};

}  // namespace korvath
